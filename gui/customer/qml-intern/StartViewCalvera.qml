import QtQuick 2.15

StartScreen {
    variant: "calvera"
    error2: false
}
