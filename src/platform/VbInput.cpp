#include "platform/VbInput.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <memory>

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace VbInput {

namespace {

struct KeymapUnref {
    void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
};
using Keymap = std::unique_ptr<xkb_keymap, KeymapUnref>;

xkb_context *Context()
{
    static xkb_context *const context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    return context;
}

// 'A' to 'Z' for a keysym of a Latin letter, else 0.
int Letter(xkb_keysym_t sym)
{
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z)
        return int('A' + (sym - XKB_KEY_a));
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z)
        return int(sym);
    return 0;
}

int LetterAt(xkb_keymap *keymap, xkb_keycode_t key, xkb_layout_index_t layout)
{
    const xkb_keysym_t *syms = nullptr;
    return xkb_keymap_key_get_syms_by_level(keymap, key, layout, 0, &syms) == 1 ? Letter(syms[0]) : 0;
}

// The US layout, for a desktop that has no Latin layout at all: its keys
// are printed with the US letters too.
xkb_keymap *UsKeymap()
{
    static const Keymap us = [] {
        const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
        return Keymap(Context() ? xkb_keymap_new_from_names(Context(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr);
    }();
    return us.get();
}

// The X server's keymap, read at each key that asks: the desktop may
// change its layouts any time. Only where the keys come from that server:
// another platform of Qt's may answer for X with no connection at all.
Keymap ServerKeymap()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return {};
    static const bool ready = xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                                          XKB_X11_MIN_MINOR_XKB_VERSION,
                                                          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
                                                          nullptr, nullptr);
    const int32_t device = ready ? xkb_x11_get_core_keyboard_device_id(connection) : -1;
    if (device < 0)
        return {};
    return Keymap(xkb_x11_keymap_new_from_device(Context(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

// Off X (a Wayland desktop, or none) Qt numbers the keys alike but hands
// over no keymap: the keyboard the environment names (XKB_DEFAULT_LAYOUT and
// the rest, as the desktop's own key handling reads them), else the US one.
// Made again only when those names change, since every key may ask.
Keymap NamedKeymap()
{
    static QByteArray names;
    static Keymap keymap;
    QByteArray now;
    for (const char *name :
         {"XKB_DEFAULT_RULES", "XKB_DEFAULT_MODEL", "XKB_DEFAULT_LAYOUT", "XKB_DEFAULT_VARIANT", "XKB_DEFAULT_OPTIONS"})
        now += qgetenv(name) + '\n';
    if (!keymap || now != names) {
        names = now;
        keymap = Keymap(xkb_keymap_new_from_names(Context(), nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS));
    }
    return Keymap(keymap ? xkb_keymap_ref(keymap.get()) : nullptr);
}

// The Latin letter of a key of the desktop's keyboard: the letter it gives
// in the first of the desktop's layouts that gives one there (its Latin
// group, as Qt finds the keys of its own shortcuts), else the US letter of
// the key in the same place. 0 for a key with none.
int LetterOfKey(quint32 keycode)
{
    if (!keycode || !Context())
        return 0;
    Keymap keymap = ServerKeymap();
    if (!keymap)
        keymap = NamedKeymap();
    if (!keymap)
        return 0;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap.get(), keycode);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout)
        if (const int letter = LetterAt(keymap.get(), keycode, layout))
            return letter;
    const char *name = xkb_keymap_key_get_name(keymap.get(), keycode);
    xkb_keymap *us = UsKeymap();
    const xkb_keycode_t place = name && us ? xkb_keymap_key_by_name(us, name) : XKB_KEYCODE_INVALID;
    return place == XKB_KEYCODE_INVALID ? 0 : LetterAt(us, place, 0);
}

// A character of a script of its own: not Latin, nor the punctuation,
// figures and marks that scripts share. Its key stands for a Latin letter
// whatever it gives, a letter or a vowel or tone sign (Thai, Devanagari).
bool OtherScript(int k)
{
    if (k <= 0 || k > 0x10FFFF)
        return false;
    switch (QChar::script(char32_t(k))) {
    case QChar::Script_Unknown: case QChar::Script_Inherited: case QChar::Script_Common: case QChar::Script_Latin:
        return false;
    default:
        return true;
    }
}

} // namespace

int KeyCode(const QKeyEvent *event)
{
    const int k = event->key();
    if (event->modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return 96 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // With Shift held the digit keys arrive as their US-layout symbols.
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    // Keys of the desktop's keyboards beyond the US layout's, by the codes
    // the desktop gives them.
    case Qt::Key_Cancel: return 3;
    case Qt::Key_Henkan: return 28;
    case Qt::Key_Muhenkan: return 29;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Meta: case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_Sleep: return 95;
    case Qt::Key_Back: return 166;
    case Qt::Key_Forward: return 167;
    case Qt::Key_Refresh: return 168;
    case Qt::Key_Stop: return 169;
    case Qt::Key_Search: return 170;
    case Qt::Key_Favorites: return 171;
    case Qt::Key_HomePage: return 172;
    case Qt::Key_VolumeMute: return 173;
    case Qt::Key_VolumeDown: return 174;
    case Qt::Key_VolumeUp: return 175;
    case Qt::Key_MediaNext: return 176;
    case Qt::Key_MediaPrevious: return 177;
    case Qt::Key_MediaStop: return 178;
    case Qt::Key_MediaPlay: case Qt::Key_MediaPause: case Qt::Key_MediaTogglePlayPause: return 179;
    case Qt::Key_LaunchMail: return 180;
    case Qt::Key_LaunchMedia: return 181;
    case Qt::Key_Launch0: return 182;
    case Qt::Key_Launch1: return 183;
    case Qt::Key_Play: return 250;
    case Qt::Key_Zoom: return 251;
    // AltGr is the right Alt key.
    case Qt::Key_AltGr: return 18;
    // National letters and the keys beside them, by the key each has on
    // the German, French, Nordic and Spanish layouts.
    case Qt::Key_Agrave: return 48;
    case Qt::Key_Eacute: return 50;
    case Qt::Key_section: return 51;
    case Qt::Key_Egrave: return 55;
    case Qt::Key_Ccedilla: return 57;
    case Qt::Key_Udiaeresis: case Qt::Key_Dead_Diaeresis: case Qt::Key_Dead_Tilde: case Qt::Key_sterling: return 186;
    case Qt::Key_Odiaeresis: case Qt::Key_Ooblique: case Qt::Key_Ugrave: case Qt::Key_Ntilde: return 192;
    case Qt::Key_ssharp: return 219;
    case Qt::Key_Dead_Circumflex: case Qt::Key_degree: case Qt::Key_mu: case Qt::Key_onehalf: return 220;
    case Qt::Key_Aring: case Qt::Key_Dead_Acute: case Qt::Key_Dead_Grave: return 221;
    case Qt::Key_Adiaeresis: case Qt::Key_AE: case Qt::Key_twosuperior: return 222;
    // Any other key has no code, unless it stands for a Latin letter: it
    // is no key of any shortcut.
    default: return LatinLetter(event);
    }
}

int LatinLetter(const QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k;
    return OtherScript(k) ? LetterOfKey(event->nativeScanCode()) : 0;
}

int Shift(Qt::KeyboardModifiers modifiers)
{
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0)
        | ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int Buttons(Qt::MouseButtons buttons)
{
    return ((buttons & Qt::LeftButton) ? 1 : 0) | ((buttons & Qt::RightButton) ? 2 : 0)
        | ((buttons & Qt::MiddleButton) ? 4 : 0);
}

} // namespace VbInput
