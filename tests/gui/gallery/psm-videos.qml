import QtQuick 2.15

// The service page "videos" in its frame.
PsmPageShot {
    entry: "videos"
}
