#ifndef TRANSLATIONCONTROLLER_H
#define TRANSLATIONCONTROLLER_H

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

class QTranslator;

// Follows the language the main control reports: loads the matching catalogue from the
// resources, tells QML to evaluate its texts again, and gives the language's name and the
// folder code of the per-language media folders.
class TranslationController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint8_t language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString getFullLanguageString READ getFullLanguageString NOTIFY languageChanged)
    Q_PROPERTY(bool noLanguage READ noLanguage NOTIFY noLanguageChanged)
    Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)

public:
    static TranslationController *getInstance();
    ~TranslationController() override;

    uint8_t language() const { return m_language; }
    bool noLanguage() const { return m_noLanguage; }
    void setNoLanguage(bool noLanguage);
    QString emptyString() const { return QString(); }
    QString getFullLanguageString() const;
    QString languageCode() const;

    // The locale of the language the texts are shown in (dates, month names); English
    // where a language has no catalogue of its own.
    QLocale locale() const;
    static QLocale localeOf(uint8_t language);
    // Catalogue code for a language number (en_gb for every number without its own).
    static QString catalogueCode(uint8_t language);
    // Folder where the catalogues are looked up; the resources unless changed.
    QString catalogueDirectory() const { return m_catalogueDirectory; }
    void setCatalogueDirectory(const QString &directory) { m_catalogueDirectory = directory; }
    // A reported language waits here until the event loop is free; only the newest of a
    // burst is applied.
    bool languageChangePending() const { return m_applyTimer.isActive(); }

signals:
    void languageChanged();
    void noLanguageChanged(bool noLanguageExist);

public slots:
    void onSetLanguage(uint8_t language);

private:
    TranslationController();
    Q_DISABLE_COPY(TranslationController)

    // The cache's reports: remembered, applied once the event loop is free.
    void onLanguageReported(uint8_t language);
    void applyReportedLanguage();

    QTranslator *m_translator = nullptr;
    uint8_t m_language = 0;
    bool m_noLanguage = false;
    bool m_applied = false;
    uint8_t m_reported = 0;
    QTimer m_applyTimer;
    QString m_catalogueDirectory;
};

#endif // TRANSLATIONCONTROLLER_H
