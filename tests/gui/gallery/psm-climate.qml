import QtQuick 2.15

// "Klima & Lüftung" in winter operation.
PsmPageShot {
    entry: "climate"
    answers: [[124, [0x12]], [123, [0x1E]], [125, [0x14]], [35, [0x14]], [32, [0x03]], [225, [0x00, 0x02]],
              [98, [0x00, 0x00, 0x00, 0x1E]]]
}
