#ifndef NFCCONTROLLER_H
#define NFCCONTROLLER_H

#include <QObject>

// Mirrors the main control's NFC card result for the screens ("nfcController").
class NfcController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool nfcReadSuccessfully READ nfcReadSuccessfully NOTIFY nfcReadSuccessChanged)

public:
    explicit NfcController(QObject* parent = nullptr);

    bool nfcReadSuccessfully() const { return m_nfcReadSuccessfully; }

signals:
    void nfcReadSuccessChanged();

public slots:
    void onNfcRead(bool readSuccessfully);

private:
    bool m_nfcReadSuccessfully = false;
};

#endif // NFCCONTROLLER_H
