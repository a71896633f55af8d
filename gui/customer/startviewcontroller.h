/*
 * Declares the object through which QML reads and operates the start screens. Properties with a
 * WRITE function and the invokable call carry requests towards the main control or set the info
 * text, while the slots named after a change take in values and raise the notify signals.
 * Requested and reported program are therefore two separate properties, and a screen that needs
 * the confirmed one has to read verifyState.
 */
#ifndef STARTVIEWCONTROLLER_H
#define STARTVIEWCONTROLLER_H

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

#include "applicationcontroller.h"

// Start screens of both displays: program choice, confirmed program, offered programs,
// Velnix skin and tan levels, Pellix LED lamps, effect light and Doroka switch-off.
class StartViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar intensityMode READ intensityMode WRITE setIntensityMode NOTIFY intensityChanged)
    Q_PROPERTY(uchar verifyState READ verifyState NOTIFY verifyStateChanged)
    Q_PROPERTY(QString infoText READ infoText WRITE setInfoText NOTIFY infoTextChanged)
    Q_PROPERTY(QString infoTextExternal READ infoTextExternal NOTIFY infoTextExternalChanged)
    Q_PROPERTY(bool tanningProgramSensitiveExist READ tanningProgramSensitiveExist NOTIFY tanningProgramSensitiveExistChanged)
    Q_PROPERTY(bool tanningProgramMediumExist READ tanningProgramMediumExist NOTIFY tanningProgramMediumExistChanged)
    Q_PROPERTY(bool tanningProgramIntensiveExist READ tanningProgramIntensiveExist NOTIFY tanningProgramIntensiveExistChanged)
    Q_PROPERTY(bool noTanningProgramExist READ noTanningProgramExist NOTIFY noTanningProgramExistChanged)
    Q_PROPERTY(bool pellixLedState READ pellixLedState NOTIFY pellixLedStateChanged)
    Q_PROPERTY(uint8_t tanningLevel READ tanningLevel WRITE setTanningLevel NOTIFY velnixValChanged)
    Q_PROPERTY(uint8_t skinLevel READ skinLevel WRITE setSkinLevel NOTIFY velnixValChanged)

public:
    // The cache and the telegram manager must already be usable, because the constructor connects
    // to both.
    explicit StartViewController(QObject *parent = nullptr);

    // The program last requested through the setter, confirmed or not; 0xFF until the first
    // request.
    uchar intensityMode() const { return m_intensityMode; }
    // Stores the chosen program without a signal and asks the main control for it.
    void setIntensityMode(uchar intensityMode);
    // The program last reported by the cache's signal; 0xFF until the first report.
    uchar verifyState() const { return m_verifyState; }
    QString infoText() const { return m_infoText; }
    void setInfoText(const QString &infoText);
    QString infoTextExternal() const { return m_infoTextExternal; }
    // For C++ callers only: the property has no WRITE function, and this is neither a slot nor
    // invokable.
    void setInfoTextExternal(const QString &infoTextExternal);
    // This flag and the three after it start as false and change only through their slots.
    bool tanningProgramSensitiveExist() const { return m_tanningProgramSensitiveExist; }
    bool tanningProgramMediumExist() const { return m_tanningProgramMediumExist; }
    bool tanningProgramIntensiveExist() const { return m_tanningProgramIntensiveExist; }
    bool noTanningProgramExist() const { return m_noTanningProgramExist; }
    bool pellixLedState() const { return m_pellixLedState; }
    // Both level getters return 0 to 15, worked out from m_velnix at each call, so there is no
    // second copy to keep in step.
    uint8_t tanningLevel() const;
    // The two level writes send the Velnix byte with one nibble replaced; the shown
    // levels change only with the main control's echo.
    void setTanningLevel(uint8_t tanningLevel);
    uint8_t skinLevel() const;
    void setSkinLevel(uint8_t skinLevel);

    // Invokable because pellixLedState is a read-only property: QML requests the state with this
    // call and reads the result from the property.
    Q_INVOKABLE void setPellixLedState(bool pellixLedOn);

signals:
    void intensityChanged();
    void verifyStateChanged();
    void infoTextChanged();
    void infoTextExternalChanged();
    // The default argument lets a command go out without data.
    void sendTelegramToMainControl(uchar cmd, QByteArray data = QByteArray());
    // The flag signals also pass the new value; it equals what the getter returns.
    void tanningProgramSensitiveExistChanged(bool exist);
    void tanningProgramMediumExistChanged(bool exist);
    void tanningProgramIntensiveExistChanged(bool exist);
    void noTanningProgramExistChanged(bool noProgramExist);
    // Notify signal of both tanningLevel and skinLevel, as they share one stored value.
    void velnixValChanged();
    void pellixLedStateChanged();

public slots:
    void onTanningProgramChanged(uchar data);
    void onVelnixChanged(uint16_t currentVelnix);
    // This slot and the next one are not connected in the constructor; they are requests for a
    // caller to trigger and store nothing here.
    void onSendDorokaOff();
    void onEffectIlluminationStateChanged();
    void onTanningProgramSensitiveExistChanged(bool tanningProgramExist);
    void onTanningProgramMediumExistChanged(bool tanningProgramExist);
    void onTanningProgramIntensiveExistChanged(bool tanningProgramExist);
    void onNoTanningProgramExistChanged(bool noTanningProgramExist);
    void onPellixLedStateChanged(bool pellixState);

private:
    // Written by the setter only, while m_verifyState is written by its slot only; keeping them
    // apart lets a request differ from the confirmed program.
    uchar m_intensityMode;
    uchar m_verifyState;
    // Skin level in bits 4 to 7, tan level in bits 0 to 3; the upper byte is stored but neither
    // read nor sent. Only onVelnixChanged writes it.
    quint16 m_velnix;
    QString m_infoText;
    QString m_infoTextExternal;
    bool m_tanningProgramSensitiveExist;
    bool m_tanningProgramMediumExist;
    bool m_tanningProgramIntensiveExist;
    bool m_noTanningProgramExist;
    bool m_pellixLedState;
};

#endif // STARTVIEWCONTROLLER_H
