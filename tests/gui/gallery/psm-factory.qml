import QtQuick 2.15

// The service page "factory" in its frame.
PsmPageShot {
    entry: "factory"
}
