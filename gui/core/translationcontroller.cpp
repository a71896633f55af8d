#include "translationcontroller.h"

#include "applicationcontroller.h"
#include "kx30logging.h"
#include "mediafilescontroller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

#include <memory>

namespace {

constexpr uint8_t kNoLanguage = 63;

struct LanguageEntry
{
    const char *catalogue; // empty: the English catalogue
    const char *folderCode;
    const char *name;
};

// The locale of each catalogue: month and day names follow the language the texts are
// shown in (the catalogue codes are the device's, not locale names).
const struct
{
    const char *catalogue;
    const char *locale;
} kCatalogueLocales[] = {
    {"de_de", "de_DE"}, {"en_gb", "en_GB"}, {"dk_dk", "da_DK"}, {"se_se", "sv_SE"}, {"no_no", "nb_NO"},
    {"ee_ee", "et_EE"}, {"lv_lv", "lv_LV"}, {"lt_lt", "lt_LT"}, {"nl_nl", "nl_NL"}, {"fr_fr", "fr_FR"},
    {"it_it", "it_IT"}, {"es_es", "es_ES"}, {"pt_pt", "pt_PT"}, {"ru_ru", "ru_RU"}, {"pl_pl", "pl_PL"},
    {"cz_cz", "cs_CZ"}, {"hu_hu", "hu_HU"}, {"hr_hr", "hr_HR"}, {"ro_ro", "ro_RO"}, {"gr_gr", "el_GR"},
    {"us_us", "en_US"},
};

// Indexed by the language number of paragraph 321 (0 to 28).
const LanguageEntry kLanguages[] = {
    {"de_de", "de_de", QT_TRANSLATE_NOOP("TranslationController", "Deutsch")},
    {"en_gb", "en_gb", QT_TRANSLATE_NOOP("TranslationController", "Englisch")},
    {"dk_dk", "dk_dk", QT_TRANSLATE_NOOP("TranslationController", "Dänisch")},
    {"se_se", "se_se", QT_TRANSLATE_NOOP("TranslationController", "Schwedisch")},
    {"no_no", "no_no", QT_TRANSLATE_NOOP("TranslationController", "Norwegisch")},
    {"", "fi_fi", QT_TRANSLATE_NOOP("TranslationController", "Finnisch")},
    {"ee_ee", "et_et", QT_TRANSLATE_NOOP("TranslationController", "Estnisch")},
    {"lv_lv", "lv_lv", QT_TRANSLATE_NOOP("TranslationController", "Lettisch")},
    {"lt_lt", "lt_lt", QT_TRANSLATE_NOOP("TranslationController", "Litauisch")},
    {"nl_nl", "nl_nl", QT_TRANSLATE_NOOP("TranslationController", "Niederländisch")},
    {"fr_fr", "fr_fr", QT_TRANSLATE_NOOP("TranslationController", "Französisch")},
    {"it_it", "it_it", QT_TRANSLATE_NOOP("TranslationController", "Italienisch")},
    {"es_es", "es_es", QT_TRANSLATE_NOOP("TranslationController", "Spanisch")},
    {"pt_pt", "pt_pt", QT_TRANSLATE_NOOP("TranslationController", "Portugiesisch")},
    {"ru_ru", "ru_ru", QT_TRANSLATE_NOOP("TranslationController", "Russisch")},
    {"pl_pl", "pl_pl", QT_TRANSLATE_NOOP("TranslationController", "Polnisch")},
    {"cz_cz", "cz_cz", QT_TRANSLATE_NOOP("TranslationController", "Tschechisch")},
    {"hu_hu", "hu_hu", QT_TRANSLATE_NOOP("TranslationController", "Ungarisch")},
    {"", "sl_sl", QT_TRANSLATE_NOOP("TranslationController", "Slowenisch")},
    {"hr_hr", "hr_hr", QT_TRANSLATE_NOOP("TranslationController", "Kroatisch")},
    {"", "rs_rs", QT_TRANSLATE_NOOP("TranslationController", "Serbisch")},
    {"ro_ro", "ro_ro", QT_TRANSLATE_NOOP("TranslationController", "Rumänisch")},
    {"gr_gr", "gr_gr", QT_TRANSLATE_NOOP("TranslationController", "Griechisch")},
    {"", "tr_tr", QT_TRANSLATE_NOOP("TranslationController", "Türkisch")},
    {"us_us", "us_us", QT_TRANSLATE_NOOP("TranslationController", "Amerikanisches Englisch")},
    {"", "bg_bg", QT_TRANSLATE_NOOP("TranslationController", "Bulgarisch")},
    {"", "ba_bs", QT_TRANSLATE_NOOP("TranslationController", "Bosnisch")},
    {"", "al_sq", QT_TRANSLATE_NOOP("TranslationController", "Albanisch")},
    {"", "ca_ca", QT_TRANSLATE_NOOP("TranslationController", "Katalanisch")},
};
constexpr int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

const char *const kNoLanguageName = QT_TRANSLATE_NOOP("TranslationController", "Keine");

const LanguageEntry *entryFor(uint8_t language)
{
    return language < kLanguageCount ? &kLanguages[language] : nullptr;
}

} // namespace

TranslationController *TranslationController::getInstance()
{
    static TranslationController *instance = new TranslationController();
    static const std::unique_ptr<TranslationController> release(instance);
    return instance;
}

TranslationController::TranslationController()
    : QObject(nullptr)
    , m_translator(new QTranslator())
    , m_catalogueDirectory(QStringLiteral(":/translations"))
{
    // Every change re-evaluates the texts of every screen and re-reads the media folders.
    // Reports that come back to back (a main control in trouble, a fault on the line)
    // would each cost that, with nothing of it released before the event loop runs
    // again: only the newest report is applied, once the event loop is free.
    m_applyTimer.setSingleShot(true);
    m_applyTimer.setInterval(0);
    connect(&m_applyTimer, &QTimer::timeout, this, &TranslationController::applyReportedLanguage);
    connect(ApplicationController::getInstance(), &ApplicationController::currentLanguageChanged,
            this, &TranslationController::onLanguageReported);
}

void TranslationController::onLanguageReported(uint8_t language)
{
    m_reported = language;
    if (!m_applyTimer.isActive())
        m_applyTimer.start();
}

void TranslationController::applyReportedLanguage()
{
    // A burst that ended on the language in effect changes nothing.
    if (m_applied && m_reported == m_language)
        return;
    onSetLanguage(m_reported);
}

TranslationController::~TranslationController()
{
    if (m_translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator);
    delete m_translator;
}

QString TranslationController::catalogueCode(uint8_t language)
{
    const LanguageEntry *entry = entryFor(language);
    if (entry && entry->catalogue[0] != '\0')
        return QString::fromLatin1(entry->catalogue);
    return QStringLiteral("en_gb");
}

void TranslationController::onSetLanguage(uint8_t language)
{
    const QString code = catalogueCode(language);
    qCDebug(kx30Telegrams) << "SET LANUGAGE: " << code;

    if (m_translator && !code.isEmpty()) {
        // Loaded into a fresh translator so that a failed load leaves the current texts
        // untouched; the old one is removed so translators do not pile up per change.
        auto next = std::make_unique<QTranslator>();
        if (next->load(code, m_catalogueDirectory, QString(), QStringLiteral(".qm"))) {
            QCoreApplication::installTranslator(next.get());
            QCoreApplication::removeTranslator(m_translator);
            delete m_translator;
            m_translator = next.release();
        } else {
            qWarning() << "Could not set language";
        }
    }

    m_language = language;
    m_applied = true;
    emit languageChanged();
    setNoLanguage(language == kNoLanguage);

    // The maker's media are stored per language.
    MediaFilesController::getInstance()->updateMediaModels();
}

void TranslationController::setNoLanguage(bool noLanguage)
{
    if (m_noLanguage == noLanguage)
        return;
    m_noLanguage = noLanguage;
    emit noLanguageChanged(m_noLanguage);
}

QString TranslationController::getFullLanguageString() const
{
    if (m_language == kNoLanguage)
        return tr(kNoLanguageName);
    const LanguageEntry *entry = entryFor(m_language);
    return entry ? tr(entry->name) : QString();
}

QLocale TranslationController::locale() const
{
    return localeOf(m_language);
}

QLocale TranslationController::localeOf(uint8_t language)
{
    const QString code = catalogueCode(language);
    for (const auto &entry : kCatalogueLocales) {
        if (code == QLatin1String(entry.catalogue))
            return QLocale(QString::fromLatin1(entry.locale));
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString TranslationController::languageCode() const
{
    if (m_language == kNoLanguage)
        return QString();
    const LanguageEntry *entry = entryFor(m_language);
    return QString::fromLatin1(entry ? entry->folderCode : "de_de");
}
