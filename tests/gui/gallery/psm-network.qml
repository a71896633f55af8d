import QtQuick 2.15

// The service page "network" in its frame.
PsmPageShot {
    entry: "network"
}
