import QtQuick 2.15

// "BRUMIX & AROMA".
PsmPageShot {
    entry: "brumix"
    answers: [[135, [0x00]], [145, [0x32]], [98, [0x00, 0x00, 0x80, 0x00]]]
}
