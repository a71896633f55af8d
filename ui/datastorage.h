#ifndef KX30UI_DATASTORAGE_H
#define KX30UI_DATASTORAGE_H

#include "kx30ui_global.h"

#include <memory>

// Process-wide telegram id counter: the telegram manager increments it for every
// telegram it builds and uses the new value as the id (wraps from 255 to 0).
extern KX30UI_EXPORT quint8 telegram_id_counter;

namespace Kx30Ui {

class StyleSettings;
class SoftwareInfoSettings;
class TouchSettings;
class MediaFilesListTable;

// Process-wide store of the display type, the own bus address and the settings files.
class KX30UI_EXPORT DataStorage
{
public:
    enum DisplayType {
        DISPLAY_TYPE_NOT_SET = 0,
        DISPLAY_TYPE_INTERNAL = 1,
        DISPLAY_TYPE_EXTERNAL = 2
    };

    static DataStorage *getInstance();

    void initialize();

    const DisplayType &getZvDisplayType() const;
    void setZvDisplayType(DisplayType type);
    bool isInternalDisplay() const;
    // Own bus address: 200 on the internal display, 148 otherwise (also while unset).
    quint8 displaySenderVal() const;

    StyleSettings *getStyleSettings();
    SoftwareInfoSettings *getSoftwareInfoSettings();
    TouchSettings *getTouchSettings();
    MediaFilesListTable *getMediaFilesListTable();

    ~DataStorage();
    DataStorage(const DataStorage &) = delete;
    DataStorage &operator=(const DataStorage &) = delete;

private:
    DataStorage();

    std::unique_ptr<StyleSettings> m_styleSettings;
    std::unique_ptr<SoftwareInfoSettings> m_softwareInfoSettings;
    std::unique_ptr<TouchSettings> m_touchSettings;
    std::unique_ptr<MediaFilesListTable> m_mediaFilesListTable;
    bool m_initialized = false;
    DisplayType m_displayType = DISPLAY_TYPE_NOT_SET;
};

} // namespace Kx30Ui

#endif // KX30UI_DATASTORAGE_H
