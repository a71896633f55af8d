# The Debian packages whose licence texts are installed (licences.cmake); the test
# licence_packages reads this list too.
set(kx30_licence_packages
  libc6 libgcc-s1 libstdc++6
  libqt5core5a libqt5gui5 libqt5network5 libqt5dbus5 libqt5qml5 libqt5quick5
  libqt5quickcontrols2-5 libqt5multimedia5 libqt5serialport5
  # Loaded at run time by the screens, not linked.
  qml-module-qtquick-controls2)
