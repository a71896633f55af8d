import QtQuick 2.15

InternScreenSheet { file: "Error2ViewHestrel.qml"; session: false; variant: 2; reports: [[0x21, [0x14, 0x32, 0x01]]] }
