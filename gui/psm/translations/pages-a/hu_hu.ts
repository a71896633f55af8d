<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="de_DE">
<context>
    <name>AudioSourcePermittedView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Használt zeneforrások</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Belső zene (SD-kártya)</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stúdiócsatorna</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Magas hangok</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Mély hangok</translation>
    </message>
</context>
<context>
    <name>AudioSourceSessionView</name>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Zeneforrás a szeánsz kezdetén</translation>
    </message>
    <message>
        <source>Lautstärke Besonnungsstart</source>
        <translation>Hangerő a szeánsz kezdetén</translation>
    </message>
</context>
<context>
    <name>AudioSourceStandbyView</name>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Zeneforrás készenlétben</translation>
    </message>
    <message>
        <source>Lautstärke Standby</source>
        <translation>Hangerő készenlétben</translation>
    </message>
</context>
<context>
    <name>BluetoothDeviceNameView</name>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® eszköznév</translation>
    </message>
    <message>
        <source>Neue Gerätebezeichnung Bluetooth®: </source>
        <translation>Új Bluetooth® eszköznév: </translation>
    </message>
</context>
<context>
    <name>BluetoothPrefixNameView</name>
    <message>
        <source>Präfixbezeichnung Bluetooth®</source>
        <translation>Bluetooth® névelőtag</translation>
    </message>
    <message>
        <source>Neue Präfixbezeichnung Bluetooth®: </source>
        <translation>Új Bluetooth® névelőtag: </translation>
    </message>
</context>
<context>
    <name>BrumixAndAromaView</name>
    <message>
        <source>BRUMIX Testmodus</source>
        <translation>BRUMIX tesztüzem</translation>
    </message>
    <message>
        <source>BRUMIX Entlüftungsmodus</source>
        <translation>BRUMIX légtelenítés</translation>
    </message>
    <message>
        <source>BRUMIX Ausstoßmenge</source>
        <translation>BRUMIX porlasztott mennyiség</translation>
    </message>
    <message>
        <source>Ausstoßmenge in % (default 50%)</source>
        <translation>Porlasztott mennyiség %-ban (alapért. 50%)</translation>
    </message>
    <message>
        <source>Kabinenduft</source>
        <translation>Kabinillat</translation>
    </message>
</context>
<context>
    <name>KalvorAndFanView</name>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Nyári / téli üzem</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Téli üzem</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Nyári üzem</translation>
    </message>
    <message>
        <source>Klima</source>
        <translation>Klíma</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Fűtés</translation>
    </message>
    <message>
        <source>Heizung Maximalwert</source>
        <translation>Fűtés maximum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 86°F)</source>
        <translation>Hőmérséklet °F-ban (max. 86°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 30°C)</source>
        <translation>Hőmérséklet °C-ban (max. 30°C)</translation>
    </message>
    <message>
        <source>Heizung Minimalwert</source>
        <translation>Fűtés minimum</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 65°F)</source>
        <translation>Hőmérséklet °F-ban (max. 65°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 18°C)</source>
        <translation>Hőmérséklet °C-ban (max. 18°C)</translation>
    </message>
    <message>
        <source>Heizung Starttemperatur</source>
        <translation>Fűtés indítási hőmérséklet</translation>
    </message>
    <message>
        <source>Temperatur in °F (max. 68°F)</source>
        <translation>Hőmérséklet °F-ban (max. 68°F)</translation>
    </message>
    <message>
        <source>Temperatur in °C (max. 20°C)</source>
        <translation>Hőmérséklet °C-ban (max. 20°C)</translation>
    </message>
    <message>
        <source>Raumtemperatur</source>
        <translation>Helyiség hőmérséklete</translation>
    </message>
    <message>
        <source>Warmluftrückführung</source>
        <translation>Meleglevegő-visszavezetés</translation>
    </message>
    <message>
        <source>Lüfternachlauf</source>
        <translation>Ventilátor utánfutás</translation>
    </message>
    <message>
        <source> Minuten</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Zeit in Minuten (default 3Min)</source>
        <translation>Idő percben (alapért. 3 perc)</translation>
    </message>
    <message>
        <source>Körperlüfterautomatik</source>
        <translation>Testventilátor automatika</translation>
    </message>
</context>
<context>
    <name>OperatingHoursOptionsView</name>
    <message>
        <source>Stunden</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>Betriebsstunden zurücksetzen</source>
        <translation>Üzemórák visszaállítása</translation>
    </message>
</context>
<context>
    <name>OperatingHoursView</name>
    <message>
        <source> Stunden</source>
        <translation> óra</translation>
    </message>
    <message>
        <source>Reinigungsintervall</source>
        <translation>Tisztítási időköz</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Csereidőköz</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck</source>
        <translation>Üzemórák: alacsony nyomás</translation>
    </message>
    <message>
        <source>Wechselintervall Niederdruck: %1 Stunden</source>
        <translation>Csereidőköz (alacsony nyomás): %1 óra</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurücksetzen</source>
        <translation>Üzemórák visszaállítása: alacsony nyomás</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Niederdruck zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (alacsony nyomás)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: alacsony nyomás</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner</source>
        <translation>Üzemórák: arcbarnító</translation>
    </message>
    <message>
        <source>Wechselintervall Gesichtsbräuner: %1 Stunden</source>
        <translation>Csereidőköz (arcbarnító): %1 óra</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurücksetzen</source>
        <translation>Üzemórák visszaállítása: arcbarnító</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Gesichtsbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (arcbarnító)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden Gesichtsbräuner zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: arcbarnító</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner</source>
        <translation>Üzemórák: vállbarnító</translation>
    </message>
    <message>
        <source>Wechselintervall Schulterbräuner: %1 Stunden</source>
        <translation>Csereidőköz (vállbarnító): %1 óra</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurücksetzen</source>
        <translation>Üzemórák visszaállítása: vállbarnító</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Schulterbräuner zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (vállbarnító)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden Schulterbräuner zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: vállbarnító</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter</source>
        <translation>Üzemórák: szűrő</translation>
    </message>
    <message>
        <source>Wechselintervall Filter: %1 Stunden</source>
        <translation>Csereidőköz (szűrő): %1 óra</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurücksetzen</source>
        <translation>Üzemórák visszaállítása: szűrő</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Filter zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (szűrő)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden Filter zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: szűrő</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät</source>
        <translation>Üzemórák: klímaberendezés</translation>
    </message>
    <message>
        <source>Wechselintervall Klimagerät: %1 Stunden</source>
        <translation>Csereidőköz (klímaberendezés): %1 óra</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurücksetzen</source>
        <translation>Üzemórák visszaállítása: klímaberendezés</translation>
    </message>
    <message>
        <source>Die Betriebsstunden Klimagerät zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (klímaberendezés)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden Klimagerät zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: klímaberendezés</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden</source>
        <translation>Összes üzemóra</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden </source>
        <translation>Összes üzemóra: </translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>visszaállítás</translation>
    </message>
    <message>
        <source>Die Gesamtbetriebsstunden zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az összes üzemórát? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Gesamtbetriebsstunden zurückgesetzt</source>
        <translation>Összes üzemóra visszaállítva</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ A</source>
        <translation>Üzemórák: alacsony nyomás típus A</translation>
    </message>
    <message>
        <source>Betriebsstunden Niederdruck Typ B</source>
        <translation>Üzemórák: alacsony nyomás típus B</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX</source>
        <translation>Üzemórák: BRUMIX</translation>
    </message>
    <message>
        <source> zurücksetzen</source>
        <translation>: visszaállítás</translation>
    </message>
    <message>
        <source>Die Betriebsstunden BRUMIX zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (BRUMIX)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden BRUMIX zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: BRUMIX</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA</source>
        <translation>Üzemórák: AROMA</translation>
    </message>
    <message>
        <source>Die Betriebsstunden AROMA zurücksetzen? Taste %1 Sekunden gedrückt halten.</source>
        <translation>Visszaállítja az üzemórákat (AROMA)? Tartsa lenyomva a gombot %1 másodpercig.</translation>
    </message>
    <message>
        <source>Betriebsstunden AROMA zurückgesetzt</source>
        <translation>Üzemórák visszaállítva: AROMA</translation>
    </message>
</context>
<context>
    <name>PsmAudioSourceChoice</name>
    <message>
        <source>Intern</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stúdiócsatorna</translation>
    </message>
</context>
<context>
    <name>PsmPage</name>
    <message>
        <source>Zurück</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
</context>
<context>
    <name>PsmProgramChoice</name>
    <message>
        <source>Programmauswahl</source>
        <translation>Programválasztás</translation>
    </message>
</context>
<context>
    <name>SelectStudioChannelControlView</name>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Stúdiócsatornák vezérlése</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimális</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulzus</translation>
    </message>
</context>
<context>
    <name>SoundBluetoothView</name>
    <message>
        <source>Einstellungen Bluetooth®</source>
        <translation>Bluetooth® beállítások</translation>
    </message>
    <message>
        <source>Bluetooth® dauerhaft aktiv</source>
        <translation>Bluetooth® mindig aktív</translation>
    </message>
    <message>
        <source>Bluetooth® Präfix</source>
        <translation>Bluetooth® előtag</translation>
    </message>
    <message>
        <source>Bluetooth® Kabinen-Nummer</source>
        <translation>Bluetooth® kabinszám</translation>
    </message>
    <message>
        <source>Bluetooth ® Kabinen-Nummer</source>
        <translation>Bluetooth® kabinszám</translation>
    </message>
    <message>
        <source>Kabinen-Nummer eingeben</source>
        <translation>Adja meg a kabinszámot</translation>
    </message>
    <message>
        <source>Gerätebezeichnung Bluetooth®</source>
        <translation>Bluetooth® eszköznév</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximális hangerő</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Magas hangok</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Mély hangok</translation>
    </message>
</context>
<context>
    <name>SoundControllerPsm</name>
    <message>
        <source>Aus</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Intern</source>
        <translation>Belső</translation>
    </message>
    <message>
        <source>Studiokanal</source>
        <translation>Stúdiócsatorna</translation>
    </message>
</context>
<context>
    <name>SoundSdCardView</name>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Belső zene (SD-kártya)</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximális hangerő</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Magas hangok</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Mély hangok</translation>
    </message>
</context>
<context>
    <name>SoundStudioChannelView</name>
    <message>
        <source>Studiokanäle</source>
        <translation>Stúdiócsatornák</translation>
    </message>
    <message>
        <source>Puls</source>
        <translation>Impulzus</translation>
    </message>
    <message>
        <source>Dezimal</source>
        <translation>Decimális</translation>
    </message>
    <message>
        <source>Studiokanal eingeben</source>
        <translation>Adja meg a stúdiócsatornát</translation>
    </message>
    <message>
        <source>Ansteuerung der Studiokanäle</source>
        <translation>Stúdiócsatornák vezérlése</translation>
    </message>
    <message>
        <source>Anzahl Studiokanäle</source>
        <translation>Stúdiócsatornák száma</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle</source>
        <translation>Stúdiócsatornák száma</translation>
    </message>
    <message>
        <source>Anzahl der Studiokanäle eingeben. (Max. %1)</source>
        <translation>Adja meg a stúdiócsatornák számát. (Max. %1)</translation>
    </message>
    <message>
        <source>Studiokanal Standby</source>
        <translation>Stúdiócsatorna készenlétben</translation>
    </message>
    <message>
        <source>Start Studiokanal Besonnung</source>
        <translation>Stúdiócsatorna a szeánsz kezdetén</translation>
    </message>
    <message>
        <source>Studiokanal Besonnung</source>
        <translation>Stúdiócsatorna a szeánsz alatt</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximális hangerő</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Magas hangok</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Mély hangok</translation>
    </message>
</context>
<context>
    <name>SoundView</name>
    <message>
        <source>Genutzte Musikquellen</source>
        <translation>Használt zeneforrások</translation>
    </message>
    <message>
        <source>Musikquelle Standby</source>
        <translation>Zeneforrás készenlétben</translation>
    </message>
    <message>
        <source>Musikquelle Besonnungsstart</source>
        <translation>Zeneforrás a szeánsz kezdetén</translation>
    </message>
    <message>
        <source>Interne Musik (SD-Karte)</source>
        <translation>Belső zene (SD-kártya)</translation>
    </message>
    <message>
        <source>Studiokanäle</source>
        <translation>Stúdiócsatornák</translation>
    </message>
    <message>
        <source>Bluetooth®</source>
        <translation>Bluetooth®</translation>
    </message>
</context>
<context>
    <name>SoundVoiceGuideView</name>
    <message>
        <source>Voice Guide</source>
        <translation>Voice Guide</translation>
    </message>
    <message>
        <source>Lautstärke</source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>Maximale Lautstärke</source>
        <translation>Maximális hangerő</translation>
    </message>
    <message>
        <source>Höhen</source>
        <translation>Magas hangok</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Mély hangok</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationControllerPsm</name>
    <message>
        <source>INTENSIVE</source>
        <translation>INTENSIVE</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>MEDIUM</translation>
    </message>
    <message>
        <source>SENSITIVE</source>
        <translation>SENSITIVE</translation>
    </message>
    <message>
        <source>ROSALEN</source>
        <translation>ROSALEN</translation>
    </message>
    <message>
        <source>Ohne Vorauswahl</source>
        <translation>Előválasztás nélkül</translation>
    </message>
    <message>
        <source>BELMORA</source>
        <translation>BELMORA</translation>
    </message>
    <message>
        <source>MELARI</source>
        <translation>MELARI</translation>
    </message>
    <message>
        <source>CORVIDA</source>
        <translation>CORVIDA</translation>
    </message>
</context>
<context>
    <name>ViewsAndOperationView</name>
    <message>
        <source>Uhrzeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>%1 Uhr</source>
        <translation>%1 óra</translation>
    </message>
    <message>
        <source>Uhrzeit eingeben</source>
        <translation>Adja meg az időt</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12 ó</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24 ó</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Datum eingeben (Tag / Monat / Jahr)</source>
        <translation>Adja meg a dátumot (nap / hónap / év)</translation>
    </message>
    <message>
        <source>Sommer-/Winterbetrieb</source>
        <translation>Nyári/téli időszámítás</translation>
    </message>
    <message>
        <source>Winterbetrieb</source>
        <translation>Téli üzem</translation>
    </message>
    <message>
        <source>Sommerbetrieb</source>
        <translation>Nyári üzem</translation>
    </message>
    <message>
        <source>Sommerbetrieb / Winterbetrieb</source>
        <translation>Nyári / téli üzem</translation>
    </message>
    <message>
        <source>Tastentöne</source>
        <translation>Gombhangok</translation>
    </message>
    <message>
        <source>Tastentöne (1 - 3) eingeben</source>
        <translation>Adja meg a gombhangot (1 - 3)</translation>
    </message>
    <message>
        <source>Lautstärke Tastentöne</source>
        <translation>Gombhangok hangereje</translation>
    </message>
    <message>
        <source>Reinigungsbestätigung</source>
        <translation>Tisztítás megerősítése</translation>
    </message>
    <message>
        <source>PSM - Login im Innendisplay inaktiv schalten</source>
        <translation>PSM - bejelentkezés tiltása a belső kijelzőn</translation>
    </message>
    <message>
        <source>Servicemeldungen verstecken</source>
        <translation>Szervizüzenetek elrejtése</translation>
    </message>
    <message>
        <source>Notabschaltzeit</source>
        <translation>Vészleállítási idő</translation>
    </message>
    <message>
        <source> Min.</source>
        <translation> perc</translation>
    </message>
    <message>
        <source>Notabschaltzeit in Minuten eingeben</source>
        <translation>Adja meg a vészleállítási időt percben</translation>
    </message>
    <message>
        <source>Aktivzeit Kundeneinstellungen</source>
        <translation>Ügyfélbeállítások aktív ideje</translation>
    </message>
    <message>
        <source> Sek.</source>
        <translation> mp</translation>
    </message>
    <message>
        <source>Aktivzeit in Sekunde eingeben (20-500)</source>
        <translation>Adja meg az aktív időt másodpercben (20-500)</translation>
    </message>
    <message>
        <source>Programmauswahl</source>
        <translation>Programválasztás</translation>
    </message>
    <message>
        <source>Sensor Zielzeit</source>
        <translation>Érzékelő célidő</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Sensor Zielzeit in Minuten eingeben.</source>
        <translation>Adja meg az érzékelő célidejét percben.</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit</source>
        <translation>PRE-CONDITIONING idő</translation>
    </message>
    <message>
        <source>PRE-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Adja meg a PRE-CONDITIONING időt percben.</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit</source>
        <translation>POST-CONDITIONING idő</translation>
    </message>
    <message>
        <source>POST-CONDITIONING Zeit in Minuten eingeben.</source>
        <translation>Adja meg a POST-CONDITIONING időt percben.</translation>
    </message>
</context>
</TS>
