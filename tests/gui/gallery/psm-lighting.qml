import QtQuick 2.15

// The service page "lighting" in its frame.
PsmPageShot {
    entry: "lighting"
}
