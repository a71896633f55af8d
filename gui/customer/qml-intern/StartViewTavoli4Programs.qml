import QtQuick 2.15

StartScreen {
    variant: "tavoli4"
    error2: false
}
