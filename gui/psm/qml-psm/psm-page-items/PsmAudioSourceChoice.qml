import QtQuick 2.15

// "Intern" and "Studiokanal" switches of the standby or session-start music source,
// with the volume below them. Standby: both may be off (source off); session start:
// exactly one is on.
PsmSoundSubView {
    id: v

    property bool exclusive: false
    property var source: function() { return 0 }
    property var writeSource: function(value) {}
    property var sourceNotify
    property var volumeRow

    readonly property int sdCard: 1
    readonly property int external: 3

    // Both switches show one source: the tapped one until the next answer, then the
    // reported one.
    PsmHeldValue {
        id: sourceHeld

        reported: v.source()
        answered: v.sourceNotify !== undefined ? v.sourceNotify : null
    }

    // A source chosen here; the sound page's row shows it too, until the same answer.
    signal chosen(var value)

    function choose(value) {
        sourceHeld.hold(value)
        v.writeSource(value)
        v.chosen(value)
    }

    rows: [
        { name: "internal", kind: "toggle", notify: v.sourceNotify,
          text: function() { return translationController.emptyString + qsTr("Intern") },
          checked: function() { return sourceHeld.value === v.sdCard },
          toggled: function(on) {
              if (v.exclusive)
                  v.choose(on ? v.sdCard : v.external)
              else
                  v.choose(on ? v.sdCard : (sourceHeld.value === v.external ? v.external : 0))
          } },
        { name: "studio", kind: "toggle", notify: v.sourceNotify,
          text: function() { return translationController.emptyString + qsTr("Studiokanal") },
          checked: function() { return sourceHeld.value === v.external },
          toggled: function(on) {
              if (v.exclusive)
                  v.choose(on ? v.external : v.sdCard)
              else
                  v.choose(on ? v.external : (sourceHeld.value === v.sdCard ? v.sdCard : 0))
          } },
        v.volumeRow
    ]
}
