// The licence viewer: which folders become rows, that links are not followed, and the
// text built for a chosen component.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "softwarelicenseinfocontrollerpsm.h"

namespace {

// Runs the licence viewer's controller against a throwaway folder tree and compares what it
// reports with values written out by hand. Before each case init() empties the tree and points
// KX30_SYSROOT at it; the case then writes its files and only afterwards creates the controller,
// so the files are there whenever it scans. Rows are read through the model's public roles and
// flattened to plain strings, so a failure prints readable text. The header, separator and
// settings cases need no rows and check the controller's functions directly.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(content);
}

// A plain copy of one model row, so the cases can compare values without holding model indexes.
struct Row
{
    QString component;
    QStringList files; // relative to the licence folder
};

// Reads through data() with the numeric roles 257 and 258, as a view would;
// missingFolderGivesAnEmptyModel() ties these numbers to the names "component" and "files". The
// rows keep the model's order, which the scan cases compare too.
QList<Row> rowsOf(SoftwareLicenseInfoModelPsm* model, const QString& root)
{
    QList<Row> rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i, 0);
        Row row;
        row.component = model->data(index, 257).toString();
        // The temporary folder's name changes with each run; relative to root, its zlib/LICENSE
        // always reads "zlib/LICENSE".
        for (const QString& f : model->data(index, 258).toStringList())
            row.files.append(QDir(root).relativeFilePath(f));
        rows.append(row);
    }
    return rows;
}

} // namespace

class TstSoftwareLicenseInfo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_sysroot;
    QString licences() const { return m_sysroot.path() + "/usr/share/licenses"; }

private slots:
    // Qt Test calls this before each test function and again for each data row. They share one
    // temporary folder, so a file left by an earlier row would show up as an extra row in the
    // next.
    void init()
    {
        QVERIFY(m_sysroot.isValid());
        QDir(m_sysroot.path() + "/usr").removeRecursively();
        // Holds the targets of the link case, outside the licence folder.
        QDir(m_sysroot.path() + "/elsewhere").removeRecursively();
        // Set anew each time because headerOfShortAndBoardPaths() unsets it.
        qputenv("KX30_SYSROOT", m_sysroot.path().toLocal8Bit());
    }

    void scanGivesOneRowPerHoldingFolder_data()
    {
        QTest::addColumn<QStringList>("files");      // created below the licence folder
        QTest::addColumn<QStringList>("folders");    // created empty
        QTest::addColumn<QStringList>("expected");   // "component:file,file" per row

        QTest::newRow("two files in one folder") << QStringList{"zlib/LICENSE", "zlib/NOTICE"} << QStringList{}
                                                 << QStringList{"zlib:zlib/LICENSE,zlib/NOTICE"};
        // A file directly in /usr/share/licenses has no component folder, so the row takes that
        // folder's own last name, "licenses".
        QTest::newRow("file in the root is named after the root")
            << QStringList{"COPYING", "qt/LICENSE"} << QStringList{}
            << QStringList{"licenses:COPYING", "qt:qt/LICENSE"};
        // Neither b nor the nested c/d holds a file, and c holds only a folder, so none of the
        // three becomes a row.
        QTest::newRow("empty folder gives no row") << QStringList{"a/LICENSE"} << QStringList{"b", "c/d"}
                                                   << QStringList{"a:a/LICENSE"};
        // The walk goes by name regardless of case, so it meets qt's files before and after
        // its sub-folder b (A-LICENSE, b/X, C-LICENSE): still one row for qt, and b after
        // it, where qt's first file was found.
        QTest::newRow("interleaved sub-folder")
            << QStringList{"qt/A-LICENSE", "qt/b/X", "qt/C-LICENSE"} << QStringList{}
            << QStringList{"qt:qt/A-LICENSE,qt/C-LICENSE", "b:qt/b/X"};
        // A case-sensitive sort would put "B" before "a"; the expected order is a, B, c.
        QTest::newRow("walk order ignores case")
            << QStringList{"B/L", "a/L", "c/L"} << QStringList{} << QStringList{"a:a/L", "B:B/L", "c:c/L"};
        // Same last name, different folders: two rows.
        QTest::newRow("same name in two places") << QStringList{"x/zlib/L", "y/zlib/L"} << QStringList{}
                                                 << QStringList{"zlib:x/zlib/L", "zlib:y/zlib/L"};
        // The empty folder name makes mkpath() create the licence folder itself: it exists but
        // holds nothing, unlike in missingFolderGivesAnEmptyModel(), where it is absent.
        QTest::newRow("nothing at all") << QStringList{} << QStringList{""} << QStringList{};
    }

    void scanGivesOneRowPerHoldingFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        for (const QString& f : files)
            writeFile(licences() + "/" + f, "text\n");
        for (const QString& d : folders)
            QVERIFY(QDir().mkpath(licences() + "/" + d));

        SoftwareLicenseInfoControllerPsm controller;
        QStringList got;
        // Builds the "component:file,file" form of the expected column, so test names must contain
        // neither a colon nor a comma.
        for (const Row& r : rowsOf(controller.softwareLicenseInfoModel(), licences()))
            got.append(r.component + ":" + r.files.join(","));
        QCOMPARE(got, expected);
    }

    void linksAreNeitherListedNorFollowed()
    {
        // One real file gives zlib a row, so a link listed by mistake would appear beside it or as
        // a second row.
        writeFile(licences() + "/zlib/LICENSE", "zlib\n");
        writeFile(m_sysroot.path() + "/elsewhere/secret/KEY", "not a licence\n");
        // Lies in a folder that has a row: if listed, KEY would be a second file of zlib.
        QVERIFY(QFile::link(m_sysroot.path() + "/elsewhere/secret/KEY", licences() + "/zlib/KEY"));
        QVERIFY(QFile::link(m_sysroot.path() + "/elsewhere/secret", licences() + "/linked"));
        // A link back to the folder itself would walk in a circle.
        QVERIFY(QFile::link(licences(), licences() + "/zlib/loop"));

        SoftwareLicenseInfoControllerPsm controller;
        const QList<Row> rows = rowsOf(controller.softwareLicenseInfoModel(), licences());
        // Checked first because a failing QCOMPARE leaves the function, which keeps at(0) below
        // from reading an empty list.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).component, QStringLiteral("zlib"));
        QCOMPARE(rows.at(0).files, QStringList{"zlib/LICENSE"});
    }

    void missingFolderGivesAnEmptyModel()
    {
        // Precondition: init() removed usr and nothing has created it since.
        QVERIFY(!QFileInfo::exists(licences()));
        SoftwareLicenseInfoControllerPsm controller;
        QCOMPARE(controller.softwareLicenseInfoModel()->rowCount(), 0);
        // Rows outside the list and unknown roles give nothing.
        writeFile(licences() + "/a/L", "x");
        // A second controller, since the first was created before the file existed.
        SoftwareLicenseInfoControllerPsm withRow;
        SoftwareLicenseInfoModelPsm* model = withRow.softwareLicenseInfoModel();
        QVERIFY(!model->data(model->index(0, 0), Qt::DisplayRole).isValid());
        // 259 is the first number after the two roles in use; an unknown role must give an invalid
        // QVariant, not an empty string.
        QVERIFY(!model->data(model->index(0, 0), 259).isValid());
        QCOMPARE(model->roleNames().value(257), QByteArray("component"));
        QCOMPARE(model->roleNames().value(258), QByteArray("files"));
    }

    void textOfAComponentHasOneHeaderBlockPerFile()
    {
        // The carriage return must vanish: the expected text has only a blank and a newline after
        // "Jean-loup".
        writeFile(licences() + "/zlib/LICENSE", "Copyright Jean-loup\r\nand Mark\n");
        writeFile(licences() + "/zlib/README", "Zeile \xc3\xa4\n");
        SoftwareLicenseInfoControllerPsm controller;
        SoftwareLicenseInfoModelPsm* model = controller.softwareLicenseInfoModel();
        QCOMPARE(model->rowCount(), 1);
        // The paths come from the model, as the page would pass them on, with LICENSE before
        // README; the expected text relies on that order.
        const QStringList files = model->data(model->index(0, 0), 258).toStringList();

        QSignalSpy chosen(&controller, &SoftwareLicenseInfoControllerPsm::selectedToolComponentChanged);
        controller.selectedToolComponent(files);
        // One signal for the whole choice, although it covers two files.
        QCOMPARE(chosen.count(), 1);

        const QString dashes(110, '-');
        // Worked out from the format: three newlines, dashes, the module and file line,
        // dashes, three newlines; then every line followed by a blank and a newline.
        const QString expected = "\n\n\n" + dashes + "\n Module: zlib" + QString(24, ' ') + "File: LICENSE \n"
            + dashes + "\n\n\n" + "Copyright Jean-loup \nand Mark \n" + "\n\n\n" + dashes + "\n Module: zlib"
            + QString(24, ' ') + "File: README \n" + dashes + "\n\n\n" + QString::fromUtf8("Zeile \xc3\xa4 \n");
        QCOMPARE(controller.formatedLicenseText(), expected);

        // A file that cannot be opened leaves its header only; a new choice starts afresh.
        controller.selectedToolComponent({licences() + "/zlib/GONE"});
        // Comparing the whole text also proves that nothing of the zlib texts from the first
        // choice is left.
        QCOMPARE(controller.formatedLicenseText(), "\n\n\n" + dashes + "\n Module: zlib" + QString(24, ' ')
                     + "File: GONE \n" + dashes + "\n\n\n");
        // The signal comes even when the chosen file could not be read.
        QCOMPARE(chosen.count(), 2);
    }

    // Separator lines longer than the viewer's columns are cut to them (they would wrap
    // onto a second line); text lines, short separators and runs shorter than eight stay.
    void separatorLinesFitTheColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("shown");
        const QString dashes(110, '-');
        // Both dash lines shrink from 110 to 72 characters, while the newlines and the module line
        // around them stay.
        QTest::newRow("header dashes") << "\n\n\n" + dashes + "\n Module: zlib \n" + dashes + "\n\n\n" << 72
                                       << "\n\n\n" + QString(72, '-') + "\n Module: zlib \n" + QString(72, '-') + "\n\n\n";
        // The trailing blank is kept and not counted: 80 signs become 75, plus the blank.
        QTest::newRow("80 equals signs and the line's blank")
            << QString(80, '=') + " \nText \n" << 75 << QString(75, '=') + " \nText \n";
        // The indentation counts towards the width: 3 blanks and 67 stars fill the 70 columns.
        QTest::newRow("indented stars") << "   " + QString(78, '*') + " \n" << 70 << "   " + QString(67, '*') + " \n";
        QTest::newRow("fits: unchanged") << QString(72, '-') + " \n" << 72 << QString(72, '-') + " \n";
        QTest::newRow("a text line is never cut") << QString(100, 'a') + " \n" << 60 << QString(100, 'a') + " \n";
        // 100 characters exceed the 60 columns, but only a run of one repeated mark counts as a
        // separator.
        QTest::newRow("mixed marks are text") << QString(50, '-') + QString(50, '=') << 60
                                              << QString(50, '-') + QString(50, '=');
        QTest::newRow("dashes inside text") << "see " + QString(90, '-') << 60 << "see " + QString(90, '-');
        // Zero columns means no cutting at all, not cutting down to nothing.
        QTest::newRow("no columns: unchanged") << dashes << 0 << dashes;
    }

    void separatorLinesFitTheColumns()
    {
        QFETCH(QString, text);
        QFETCH(int, columns);
        QFETCH(QString, shown);
        QCOMPARE(SoftwareLicenseInfoControllerPsm::fitSeparatorLines(text, columns), shown);
    }

    void licencePageAddressIsASetting_data()
    {
        QTest::addColumn<QByteArray>("file"); // kx30/licences.conf; empty: no file
        QTest::addColumn<QString>("expected");
        QTest::newRow("no settings file: nothing shown") << QByteArray() << QString();
        QTest::newRow("no key") << QByteArray("[licences]\nother=1\n") << QString();
        QTest::newRow("set") << QByteArray("[licences]\nwebAddress = https://licences.example.org/kx30\n")
                             << "https://licences.example.org/kx30";
        // In Qt's INI format an unquoted comma splits a value into a list; the address must still
        // come back in one piece.
        QTest::newRow("comma kept") << QByteArray("[licences]\nwebAddress=https://example.org/a,b\n")
                                    << "https://example.org/a,b";
        // The file holds a backslash and an n inside quotes, which the INI format reads as a line
        // break, so one line of the file yields a two-line value.
        QTest::newRow("more than one line") << QByteArray("[licences]\nwebAddress=\"a\\nb\"\n") << QString();
        QTest::newRow("too long") << QByteArray("[licences]\nwebAddress=" + QByteArray(201, 'x') + "\n")
                                  << QString();
        // With the 201-character row above, this fixes the limit: 200 is still accepted.
        QTest::newRow("200 characters") << QByteArray("[licences]\nwebAddress=" + QByteArray(200, 'x') + "\n")
                                        << QString(200, 'x');
    }

    void licencePageAddressIsASetting()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        const QString path = m_sysroot.path() + "/etc/xdg/kx30/licences.conf";
        // init() does not clear etc, so the previous row's settings file would otherwise still be
        // read.
        QFile::remove(path);
        if (!file.isEmpty())
            writeFile(path, file);
        // A warning is expected only where a value was present and refused. Rows whose tag starts
        // with "no" expect none, so the names of new rows matter here. It must be announced before
        // the controller is created, and Qt Test fails the row if the message never comes.
        if (!file.isEmpty() && expected.isEmpty() && !QByteArray(QTest::currentDataTag()).startsWith("no"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("licences.conf: webAddress is not one line"));
        SoftwareLicenseInfoControllerPsm controller;
        QCOMPARE(controller.licencePageAddress(), expected);
    }

    void headerOfShortAndBoardPaths()
    {
        // The board's path, without a desktop root.
        qunsetenv("KX30_SYSROOT");
        // Split at the slashes this path has six parts, counting the empty one before the first
        // slash; "/usr/share/x" below has four and so gets empty names.
        QVERIFY(SoftwareLicenseInfoControllerPsm::headerFor("/usr/share/licenses/zlib/LICENSE")
                    .contains(" Module: zlib" + QString(24, ' ') + "File: LICENSE \n"));
        // Four parts or fewer: module and file stay empty.
        QVERIFY(SoftwareLicenseInfoControllerPsm::headerFor("/usr/share/x")
                    .contains(" Module: " + QString(24, ' ') + "File:  \n"));
    }
};

// The guiless main creates only a QCoreApplication, so the test runs without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstSoftwareLicenseInfo)
#include "tst_softwarelicenseinfo.moc"
