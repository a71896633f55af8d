import QtQuick 2.15

InternScreenSheet { inner: "LampsSetupView2.qml" }
