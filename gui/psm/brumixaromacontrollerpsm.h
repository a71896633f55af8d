#ifndef BRUMIXAROMACONTROLLERPSM_H
#define BRUMIXAROMACONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QVariant>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The mist and aroma page: the mist spray's test and fill programs, its pump output and the cabin aroma.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class BrumixAromaControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(bool brumixTestProgram READ brumixTestProgram NOTIFY brumixTestProgramChanged)
    Q_PROPERTY(bool brumixFillProgram READ brumixFillProgram NOTIFY brumixFillProgramChanged)
    Q_PROPERTY(uint8_t brumixPumpAdjust READ brumixPumpAdjust NOTIFY brumixPumpAdjustChanged)
    Q_PROPERTY(bool cabinAroma READ cabinAroma NOTIFY cabinAromaChanged)

public:
    explicit BrumixAromaControllerPsm(QObject* parent = nullptr);
    ~BrumixAromaControllerPsm() override;

    Q_INVOKABLE void initView() override;

    // Paragraph 135: [1, 0] test, [2, 0] fill, [0, 0] off. Switching on starts
    // the polling, which ends when the main control reports 0.
    Q_INVOKABLE void setBrumixTestProgram(bool on);
    Q_INVOKABLE void setBrumixFillProgram(bool on);
    Q_INVOKABLE void setBrumixPumpAdjust(uint8_t brumixPumpAdjust);
    // Paragraph 98 bit 15, read-modify-write on the data controller's copy.
    Q_INVOKABLE void setCabinAroma(bool cabinAroma);
    // The pump-output keypad's OK ("pumpAdjust", 0 to 99). False (nothing sent)
    // for another key or text.
    Q_INVOKABLE bool acceptKeypadValue(const QString& attributeKeyName, const QString& text);
    // The percent a keypad entry stands for, as acceptKeypadValue writes it; undefined
    // when it writes nothing for the text.
    Q_INVOKABLE QVariant keypadEntryValue(const QString& attributeKeyName, const QString& text) const;

    bool brumixTestProgram() const;
    bool brumixFillProgram() const;
    uint8_t brumixPumpAdjust() const;
    bool cabinAroma() const;

    // Polls the running test or fill program every 1000 ms; not started at first.
    QTimer* pollTimer() const { return m_pollTimer; }

signals:
    void brumixTestProgramChanged();
    void brumixFillProgramChanged();
    void brumixPumpAdjustChanged();
    void cabinAromaChanged();

public slots:
    void onBrumixTestStarted(bool value);
    void onBrumixFillStarted(bool value);
    void onBrumixPumpAdjustChanged(uchar value);
    void onCabinAromaChanged(bool value);
    // The data controller's stop report: ends the polling; stores nothing.
    void onBrumixTestFillStopped(bool stopped);

private slots:
    void onRequestBrumixTestFillState();

private:
    void writeProgram(uint8_t program, bool on);
    bool m_brumixTestProgram = false;
    bool m_brumixFillProgram = false;
    uint8_t m_brumixPumpAdjust = 255;
    bool m_cabinAroma = false;
    QTimer* m_pollTimer = nullptr;
};

#endif // BRUMIXAROMACONTROLLERPSM_H
