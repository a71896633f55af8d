import QtQuick 2.15

// Stands in for the maintenance controller; every hint starts off.
QtObject {
    property bool lampsOperatingHoursExpired: false
    property bool lampOutputReduced: false
    property bool highPressureLampsOpertingHoursExpired: false
    property bool shoulderTannerLampsOpertingHoursExpired: false
    property bool airFilterOperatingHoursExpired: false
    property bool airConditionOperatingHoursExpired: false
    property bool brumixOperatingHoursExpired: false
    property bool aromaOperatingHoursExpired: false
}
