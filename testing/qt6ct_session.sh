# Sourced by the contrast tests: the colour schemes a user can choose through
# qt6ct, the Qt settings tool of desktops without their own, and the real
# qt6ct platform theme to apply them. A test that lacks it ends with status
# 77, which CTest counts as skipped.

# The schemes: none (Qt's own palette), qt6ct's dark "darker", and a high-contrast one of the tests.
QT6CT_SCHEMES=(default /usr/share/qt6ct/colors/darker.conf "$(dirname "${BASH_SOURCE[0]}")/high_contrast.conf")

# use_qt6ct_scheme SCHEME FOLDER: the programs started next take the scheme
# (a file of qt6ct's, or "default" for none), with their settings in FOLDER.
use_qt6ct_scheme() {
  unset QT_QPA_PLATFORMTHEME XDG_CONFIG_HOME
  [ "$1" = default ] && return 0
  compgen -G '/usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so' >/dev/null ||
    { echo "skipped: qt6ct's platform theme is missing (Debian's qt6ct)" >&2; exit 77; }
  [ -r "$1" ] || { echo "skipped: $1 is missing (Debian's qt6ct)" >&2; exit 77; }
  mkdir -p "$2/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\n' "$1" >"$2/qt6ct/qt6ct.conf"
  export QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME=$2
}
