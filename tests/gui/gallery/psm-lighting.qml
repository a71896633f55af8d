import QtQuick 2.15

// The service page "lighting" in its frame, with the main control's answers.
PsmPageShot {
    entry: "lighting"
    answers: [[310, [0x00, 0x07]], [308, [2]], [295, [12]], [53, [0x00, 0x3C]], [259, [1]]]
}
