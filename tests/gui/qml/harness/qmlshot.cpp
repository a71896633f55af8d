// Renders one QML document with the context of the QML tests (real controllers or the
// folder's fakes) into a PNG, for the screen gallery:
//   kx30-qml-shot --role internal|external --theme 0-3 --language N
//                 --document file.qml --out picture.png [--setup real|fake] [--wait ms]
// The document may be an Item (shown in a window of the display's size) or a Window.
// With the real controllers the theme's device model is reported first, as the main
// control reports it (a document may report another one).
// A document whose picture is only complete after a while (a code shown at the first step
// of its cycle, a video that has started) has a property shotReady: the picture is taken
// once it is true.
// Exit status 2 when the document does not load, 3 when QML reported a warning, 4 when
// shotReady did not become true within 30 seconds.
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlProperty>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <cstdio>

#include "qmltestsetup.h"
#include "stylingcontroller.h"
#include "translationcontroller.h"

namespace {

int qmlWarnings = 0;
QtMessageHandler previous = nullptr;

void shotHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previous)
        previous(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    const bool fromQml = category == "qml" || category == "js" || message.contains(QLatin1String("qrc:/"))
        || message.contains(QLatin1String("file:/")) || message.contains(QLatin1String(".qml"));
    if (!fromQml)
        return;
    // Until the build generates the pictures a missing one is only reported.
    static const bool noPictures = !QDir(QStringLiteral(":/media-intern")).exists()
        && !QDir(QStringLiteral(":/media-custom-helper")).exists();
    if (noPictures && message.contains(QLatin1String("Cannot open: qrc:/")))
        return;
    ++qmlWarnings;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool isOneColour(const QImage &image)
{
    if (image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

// The device model (paragraph 407 as the main control numbers it) whose look a theme is:
// Tavoli 1, Pellix 6, Calvera 5. The default theme is of the Tavoli family.
int themeModel(int theme)
{
    switch (theme) {
    case Kx30Ui::StylingController::PELLIX_THEME:
        return 6;
    case Kx30Ui::StylingController::CALVERA_THEME:
        return 5;
    default:
        return 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption display(QStringLiteral("role"), QStringLiteral("internal or external (not --display: that names the X display)"), QStringLiteral("role"), QStringLiteral("internal"));
    QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("theme 0-3"), QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption language(QStringLiteral("language"), QStringLiteral("language number"), QStringLiteral("n"), QStringLiteral("0"));
    QCommandLineOption document(QStringLiteral("document"), QStringLiteral("QML document"), QStringLiteral("file"));
    QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG to write"), QStringLiteral("file"));
    QCommandLineOption setupKind(QStringLiteral("setup"), QStringLiteral("real or fake"), QStringLiteral("kind"), QStringLiteral("real"));
    QCommandLineOption waitMs(QStringLiteral("wait"), QStringLiteral("milliseconds before the picture"), QStringLiteral("ms"), QStringLiteral("600"));
    parser.addOptions({ display, theme, language, document, out, setupKind, waitMs });
    parser.process(app);
    if (!parser.isSet(document) || !parser.isSet(out)) {
        fprintf(stderr, "kx30-qml-shot: --document and --out are needed\n");
        return 1;
    }

    const QFileInfo doc(parser.value(document));
    const bool internal = parser.value(display) != QLatin1String("external");
    Kx30QmlTestSetup setup(parser.value(setupKind), parser.value(display), parser.value(theme).toInt(),
                           doc.absolutePath());
    setup.applicationAvailable();
    previous = qInstallMessageHandler(shotHandler);

    QQmlEngine engine;
    setup.prepareEngine(&engine);
    TranslationController::getInstance()->onSetLanguage(uint8_t(parser.value(language).toInt()));
    if (parser.value(setupKind) == QLatin1String("real")) {
        // A theme's screens are those of its device model: texts and rows follow the model.
        const int themeNumber = parser.value(theme).toInt();
        setup.harness()->inject(0x08, 0x09, { 407 & 0xFF, 407 >> 8, themeModel(themeNumber) });
        // The model sets its own theme; the default theme has no model of its own.
        Kx30Ui::StylingController::getInstance()->Initialize(
            static_cast<Kx30Ui::StylingController::Theme>(themeNumber));
    }

    QQmlComponent component(&engine, QUrl::fromLocalFile(doc.absoluteFilePath()));
    QObject *object = component.create();
    if (!object) {
        fprintf(stderr, "kx30-qml-shot: %s\n", qPrintable(component.errorString()));
        return 2;
    }
    QQuickWindow *window = qobject_cast<QQuickWindow *>(object);
    QQuickWindow host;
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item) {
            fprintf(stderr, "kx30-qml-shot: the document is neither an Item nor a Window\n");
            return 2;
        }
        host.resize(internal ? 800 : 1280, internal ? 480 : 800);
        item->setParentItem(host.contentItem());
        if (item->width() <= 0 || item->height() <= 0)
            item->setSize(QSizeF(host.width(), host.height()));
        host.setColor(Qt::black);
        window = &host;
    }
    window->show();
    wait(parser.value(waitMs).toInt());
    const QQmlProperty ready(object, QStringLiteral("shotReady"));
    if (ready.isValid()) {
        // Woken by the property's change, or by the limit.
        QEventLoop loop;
        if (ready.hasNotifySignal())
            ready.connectNotifySignal(&loop, SLOT(quit()));
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(30000);
        while (!ready.read().toBool() && limit.isActive())
            loop.exec();
        if (!ready.read().toBool()) {
            fprintf(stderr, "kx30-qml-shot: %s did not become ready (shotReady) within 30 s\n",
                    qPrintable(doc.fileName()));
            delete object;
            return 4;
        }
    }
    // A loaded machine may not have drawn the document yet (a popup opening, a page
    // loading): a picture of one colour is taken again until the window shows more, for
    // at most five seconds. One that stays blank is written as it is; the gallery
    // fails on it.
    QImage picture = window->grabWindow();
    QElapsedTimer settle;
    settle.start();
    while (isOneColour(picture) && settle.elapsed() < 5000) {
        wait(100);
        picture = window->grabWindow();
    }
    if (picture.isNull() || !picture.save(parser.value(out))) {
        fprintf(stderr, "kx30-qml-shot: cannot write %s\n", qPrintable(parser.value(out)));
        return 1;
    }
    delete object;
    if (qmlWarnings > 0) {
        fprintf(stderr, "kx30-qml-shot: %d QML warning(s) in %s\n", qmlWarnings, qPrintable(doc.fileName()));
        return 3;
    }
    return 0;
}
