import QtQuick 2.15

// The service page "deviceInfo" in its frame.
PsmPageShot {
    entry: "deviceInfo"
}
