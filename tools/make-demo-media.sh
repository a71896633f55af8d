#!/usr/bin/env bash
# Gives the demo SD card something to show on the external display:
#   - the studio's own media in the card's root (0001..., 0002..., 0003...),
#   - the maker's media 1001/1002/2001 in a few language folders, signed with a key pair
#     made here, for this run only: the private key lives in a temporary folder and is
#     deleted at the end; the public key goes where the GUI looks for it.
# Usage: make-demo-media.sh <demo-root>
# Needs openssl, ImageMagick (convert) and gst-launch-1.0 with the good plugins
# (scripts/install-deps.sh installs them). Pictures and videos that already exist are
# kept; every run signs the maker's media again with its new key.
set -euo pipefail
root="${1:?usage: make-demo-media.sh <demo-root>}"
sd="$root/media/sd_card"
key_dir="$root/usr/share/keys/media"
say() { echo "make-demo-media: $*" >&2; }

for tool in openssl convert gst-launch-1.0; do
  command -v "$tool" >/dev/null || { say "$tool is missing; no demo media"; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/kx30-demo-media.XXXXXX")"
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT

font=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
font_args=()
[ -f "$font" ] && font_args=(-font "$font")

picture() {   # file top-colour bottom-colour text
  [ -f "$1" ] && return 0
  mkdir -p "$(dirname "$1")"
  convert -size 1280x800 "gradient:$2-$3" "${font_args[@]}" -gravity center -fill white \
          -pointsize 72 -annotate 0 "$4" "$1"
}

video() {     # file pattern seconds
  [ -f "$1" ] && return 0
  mkdir -p "$(dirname "$1")"
  # Motion JPEG in a QuickTime container: only the "good" plugins are needed to make
  # and to play it.
  gst-launch-1.0 -q videotestsrc "pattern=$2" "num-buffers=$(( $3 * 25 ))" \
      ! video/x-raw,width=640,height=400,framerate=25/1 ! jpegenc ! qtmux \
      ! filesink "location=$1.part" >/dev/null
  mv "$1.part" "$1"
}

# The studio's own media.
picture "$sd/0001studio-welcome.jpg" navy teal "Studio welcome"
picture "$sd/0002studio-cooling.png" darkgreen black "Studio cooling down"
video "$sd/0003studio-clip.mp4" ball 4

# A key pair for this run.
openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$work/private.pem" 2>/dev/null
mkdir -p "$key_dir"
openssl pkey -in "$work/private.pem" -pubout -out "$key_dir/public.pem"

# The maker's media, per language folder, each with its signature beside it.
for code in de_de en_gb nl_nl; do
  picture "$sd/$code/1001_welcome.jpg" maroon orange "Welcome ($code)"
  video "$sd/$code/1002_welcome.mp4" smpte 4
  picture "$sd/$code/2001_cooling.jpg" midnightblue purple "Cooling down ($code)"
  for media in "$sd/$code"/1001_welcome.jpg "$sd/$code"/1002_welcome.mp4 "$sd/$code"/2001_cooling.jpg; do
    name="$(basename "$media")"
    openssl dgst -sha256 -sign "$work/private.pem" -out "$sd/$code/${name%%.*}.sha256" "$media"
  done
done
say "studio media in $sd, signed maker media in $sd/{de_de,en_gb,nl_nl}, public key $key_dir/public.pem"
