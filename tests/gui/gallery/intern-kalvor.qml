import QtQuick 2.15

InternScreenSheet { inner: "KalvorSetupView.qml" }
