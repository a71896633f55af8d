import QtQuick 2.15

InternScreenSheet { file: "Error2ViewCalvera.qml"; session: false; model: 5 }
