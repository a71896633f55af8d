import QtQuick 2.15

InternScreenSheet { inner: "AirConditionView.qml" }
