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

    function chosen(internal, studio) {
        if (v.exclusive)
            return internal ? v.sdCard : v.external
        if (!internal && !studio)
            return 0
        return internal ? v.sdCard : v.external
    }

    rows: [
        { name: "internal", kind: "toggle", notify: v.sourceNotify,
          text: function() { return translationController.emptyString + qsTr("Intern") },
          checked: function() { return v.source() === v.sdCard },
          toggled: function(on) {
              if (v.exclusive)
                  v.writeSource(on ? v.sdCard : v.external)
              else
                  v.writeSource(on ? v.sdCard : (v.source() === v.external ? v.external : 0))
          } },
        { name: "studio", kind: "toggle", notify: v.sourceNotify,
          text: function() { return translationController.emptyString + qsTr("Studiokanal") },
          checked: function() { return v.source() === v.external },
          toggled: function(on) {
              if (v.exclusive)
                  v.writeSource(on ? v.external : v.sdCard)
              else
                  v.writeSource(on ? v.external : (v.source() === v.sdCard ? v.sdCard : 0))
          } },
        v.volumeRow
    ]
}
