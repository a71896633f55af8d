/*
 * Parses the picture table line by line into sets, variants, folder templates and image rows, then
 * turns one family's template into concrete folders by filling in every set and variant. read()
 * has to come first, because expand() works only from the lists it filled. A line that is not
 * understood leaves a message in error while reading goes on, so callers check error before they
 * trust the rest.
 */
#ifndef IMAGETABLE_H
#define IMAGETABLE_H

// Reads gui/images/images.table, the one list of pictures that the generator
// builds, and expands its folder templates the way the screens compose paths:
// "qrc:/media-intern/icons/" + StyleController.iconSet (+ the customer-variant
// folder) + file name.

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct TableImage
{
    QString family;
    QString name;
    QSize size;     // the size a .png has and a .svg declares; logos: height only
    bool logo = false;
    int line = 0;
};

struct ImageTable
{
    QStringList sets;       // "tavoli", ...
    QStringList variants;   // "hestrel/", ...
    QMap<QString, QString> folders;   // family -> template
    QList<TableImage> images;
    QString error;

    // Every folder a family stands for, each ending in "/".
    QStringList expand(const QString& family) const
    {
        // An unknown family gives an empty template, and so one empty path rather than an empty
        // list; callers check folders first.
        const QString t = folders.value(family);
        QStringList out;
        const QStringList setValues = t.contains("{set}") ? sets : QStringList{ QString() };
        // The empty entry stands for the folder without a customer variant, so 3 sets and 2
        // variants give 9 folders.
        QStringList variantValues{ QString() };
        if (t.contains("{variant}"))
            variantValues += variants;
        for (const QString& s : setValues) {
            for (const QString& v : variantValues) {
                QString path = t;
                // Sets get their slash here, while variants bring their own.
                path.replace("{set}", s + "/").replace("{variant}", v);
                out << path;
            }
        }
        return out;
    }

    static ImageTable read(const QString& fileName)
    {
        ImageTable table;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            table.error = "cannot open " + fileName;
            return table;
        }
        QTextStream in(&file);
        int number = 0;
        // "24" means 24x24, "24x16" means width 24 and height 16.
        const QRegularExpression sizeForm("^(\\d+)(?:x(\\d+))?$");
        while (!in.atEnd()) {
            ++number;
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QStringList cols = line.split(QRegularExpression("\\s+"));
            const QString kind = cols.value(0);
            if (kind == "set") {
                table.sets << cols.value(1);
            } else if (kind == "variant") {
                table.variants << cols.value(1);
            } else if (kind == "folder") {
                table.folders.insert(cols.value(1), cols.value(2));
            } else if (kind == "icon" && cols.size() >= 8) {
                const auto m = sizeForm.match(cols.at(7));
                const int w = m.captured(1).toInt();
                const int h = m.captured(2).isEmpty() ? w : m.captured(2).toInt();
                table.images.append({ cols.at(1), cols.at(2), QSize(w, h), false, number });
            } else if (kind == "logo" && cols.size() == 6) {
                // Width -1 marks a logo's width as not given.
                table.images.append({ cols.at(1), cols.at(2), QSize(-1, cols.at(5).toInt()), true, number });
            } else if (kind != "model" && kind != "shared") {
                // A later bad line replaces the message of an earlier one.
                table.error = QString("line %1 not understood: %2").arg(number).arg(line);
            }
        }
        return table;
    }
};

#endif
