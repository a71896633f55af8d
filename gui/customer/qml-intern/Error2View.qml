import QtQuick 2.15

StartScreen {
    variant: "default"
    error2: true
}
