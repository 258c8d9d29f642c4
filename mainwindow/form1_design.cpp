/*
 * Constant tables that lay out the main window: the window itself, its controls and its menus,
 * handed out by the three accessors at the end. Nothing here creates a widget. A control is
 * identified by its name plus an index, so rows may share a name as long as their indexes differ.
 * Positions count from the container's corner, an empty container meaning the window: "＝" is at 0,
 * 0 in Frame4, which puts it at 3200 + 1870 = 5070 across and 1920 + 1320 = 3240 down.
 * WindowDisplay finds its controls through the names in the header, so a renamed row needs its
 * constant there changed too.
 */
#include "mainwindow/form1_design.h"

#include <array>

#include "engine/key_table.h"

namespace sorbel {
namespace {

using toolkit::ControlKind;
using toolkit::ControlRow;
using toolkit::Face;
using toolkit::kBold;
using toolkit::kItalic;
using toolkit::kRegular;
using toolkit::kWindowTextColor;

// Short names for the kind column, which keep each control on one row. They are enumerator values,
// not the widget classes: WindowDisplay asks for toolkit::Label, a type, where a row here says
// Label.
constexpr auto Label = ControlKind::Label;
constexpr auto TextBox = ControlKind::TextBox;
// Used by Text1 alone. WindowDisplay requires that control as a toolkit::LongLineBox, so the row's
// kind and the type asked for there have to change together.
constexpr auto Tape = ControlKind::LongLineBox;
constexpr auto Button = ControlKind::PushButton;
// The three mode buttons share Frame3, and only Option1 starts with kSelected, so the design opens
// in decimal.
constexpr auto Option = ControlKind::OptionButton;
constexpr auto Frame = ControlKind::Frame;
// Faces for the font column, which reads face, points, style: {P, 36, kItalic} is 36-point italic
// in the proportional face. MakeFont maps each face to a family name and also asks for fixed pitch
// with F.
constexpr auto P = Face::ProportionalGothic;
constexpr auto F = Face::FixedGothic;
// Stands in the back and fore columns where a control has no colour of its own. The two are
// independent: "÷" at Command3 index 3 sets its back and leaves its fore standard.
constexpr auto Std = toolkit::kStandardColor;
// For the flags column, where flags combine with |, as Label2 does with its border and auto-size.
// Font styles are separate flags and belong inside the font braces.
constexpr unsigned kNone = toolkit::kNoFlags;
// A FontSpec left at its defaults, used by the four frames and by no control that shows a readable
// caption.
constexpr toolkit::FontSpec kStdFont{};

// Twips are 1/1440 inch, so at 96 dots per inch 15 make a pixel and the 6300 x 4380 client area is
// 420 x 292 pixels. Frame1 ends at 3200 + 3100 = 6300, exactly the right edge, so a narrower
// window would cut into it. Frame3 and both Label3 rows repeat this background colour to blend in;
// change them together. The caption lasts only until the title clock writes its own, which is
// spelled with a space.
constexpr WindowDesign kWindow{"Sorbel電卓", {3360, 4032, 6300, 4380}, 0x00808000};

// Containers come before what they hold. The last column is what a screen
// reader says besides the caption.
constexpr std::array kControls = std::to_array<ControlRow>({
    // name        index  kind   caption  container  left  top   width height  back        fore        font
    {"Label1",   kNoIndex, Label, "", "", {0, -120, 6330, 1452}, 0x00C0C000, 0x000000FF, {P, 36, kItalic}, toolkit::kBorder, "計算値の表示"},
    {"Text1",    kNoIndex, Tape, "", "", {0, 1320, 6330, 612}, 0x00C0C000, 0x00FF0000, {F, 13.8, kBold | kItalic}, kNone, "計算の記録"},
    {"Label2",   kNoIndex, Label, "", "", {0, 1920, 1050, 1008}, 0x00FFFF80, 0x000000FF, {F, 48, kRegular}, toolkit::kBorder | toolkit::kAutoSize, "押したキー"},
    {"Frame3",   kNoIndex, Frame, "", "", {1080, 1980, 2052, 280}, 0x00808000, kWindowTextColor, kStdFont, kNone, ""},
    {"Option1",  kNoIndex, Option, DesignCaption("Option1"), "Frame3", {0, 0, 732, 252}, Std, Std, {P, 7.8, kBold}, toolkit::kSelected | toolkit::kMarkedByProgram, "10進数"},
    {"Option2",  kNoIndex, Option, DesignCaption("Option2"), "Frame3", {720, 0, 612, 252}, Std, Std, {P, 7.8, kBold}, toolkit::kMarkedByProgram, "2進数"},
    {"Option3",  kNoIndex, Option, DesignCaption("Option3"), "Frame3", {1320, 0, 732, 252}, Std, Std, {P, 7.8, kBold}, toolkit::kMarkedByProgram, "16進数"},
    {"Label3",   0, Label, "M1", "", {1080, 2304, 372, 252}, 0x00808000, 0x00FFFF00, {P, 13.8, kBold}, kNone, "メモリー1"},
    {"Label3",   1, Label, "M2", "", {1080, 2628, 372, 288}, 0x00808000, 0x00FFFF00, {P, 13.8, kBold}, kNone, "メモリー2"},
    {"Text2",    0, TextBox, "", "", {1440, 2280, 1692, 324}, 0x00008080, 0x0000FFFF, {P, 10.8, kBold}, kNone, "メモリー1の内容"},
    {"Text2",    1, TextBox, "", "", {1440, 2604, 1692, 324}, 0x00008080, 0x0000FFFF, {P, 10.8, kBold}, kNone, "メモリー2の内容"},
    {"Label4",   kNoIndex, Label, "0", "", {2400, 2960, 732, 252}, 0x00C0C000, 0x00FFFFFF, {P, 12, kBold}, toolkit::kCentred, "演算回数"},
    {"Command5", kNoIndex, Button, DesignCaption("Command5"), "", {2400, 3290, 732, 492}, Std, Std, {P, 16.8, kBold}, kNone, "入力クリア"},
    {"Command4", kNoIndex, Button, DesignCaption("Command4"), "", {2400, 3840, 732, 492}, 0x0080FFFF, Std, {P, 16.8, kBold}, kNone, "オールクリア"},
    {"Frame2",   kNoIndex, Frame, "", "", {36, 2880, 2292, 1530}, 0x00008000, kWindowTextColor, kStdFont, kNone, ""},
    {"Frame1",   kNoIndex, Frame, "", "", {3200, 1920, 3100, 2500}, 0x00800000, 0x00C000C0, kStdFont, kNone, ""},

    // Frame2: the memory rows run clear, add, store, recall; then the functions.
    {"Command8",  0, Button, DesignCaption("Command8", 0), "Frame2", {0, 120, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー1 クリア"},
    {"Command11", 0, Button, DesignCaption("Command11", 0), "Frame2", {600, 120, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー1 に加算"},
    {"Command10", 0, Button, DesignCaption("Command10", 0), "Frame2", {1200, 120, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー1 に記憶"},
    {"Command9",  0, Button, DesignCaption("Command9", 0), "Frame2", {1800, 120, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー1 呼び出し"},
    {"Command8",  1, Button, DesignCaption("Command8", 1), "Frame2", {0, 600, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー2 クリア"},
    {"Command11", 1, Button, DesignCaption("Command11", 1), "Frame2", {600, 600, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー2 に加算"},
    {"Command10", 1, Button, DesignCaption("Command10", 1), "Frame2", {1200, 600, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー2 に記憶"},
    {"Command9",  1, Button, DesignCaption("Command9", 1), "Frame2", {1800, 600, 492, 372}, Std, Std, {P, 7.8, kBold}, kNone, "メモリー2 呼び出し"},
    {"Command12", kNoIndex, Button, DesignCaption("Command12"), "Frame2", {0, 1080, 492, 372}, Std, Std, {P, 16.8, kItalic}, kNone, "円周率 パイ"},
    {"Command13", 1, Button, DesignCaption("Command13", 1), "Frame2", {600, 1080, 492, 372}, Std, Std, {P, 10.8, kBold | kItalic}, kNone, "自然対数"},
    {"Command13", 0, Button, DesignCaption("Command13", 0), "Frame2", {1200, 1080, 492, 372}, Std, Std, {P, 10.8, kBold | kItalic}, kNone, "常用対数"},
    {"Command3",  4, Button, DesignCaption("Command3", 4), "Frame2", {1800, 1080, 492, 372}, Std, Std, {P, 9.6, kBold | kItalic}, kNone, "べき乗 XのY乗"},

    // Frame1: the keypad.
    {"Command1", 1, Button, DesignCaption("Command1", 1), "Frame1", {90, 120, 492, 492}, 0x0080FF80, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 2, Button, DesignCaption("Command1", 2), "Frame1", {680, 120, 492, 492}, 0x00808080, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 3, Button, DesignCaption("Command1", 3), "Frame1", {1280, 120, 492, 492}, 0x00C0C000, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 0, Button, DesignCaption("Command1", 0), "Frame1", {1870, 120, 492, 492}, 0x0000FFFF, Std, {F, 19.8, kRegular}, kNone, ""},
    {"Command1", 4, Button, DesignCaption("Command1", 4), "Frame1", {90, 720, 492, 492}, 0x00FFFF80, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 5, Button, DesignCaption("Command1", 5), "Frame1", {680, 720, 492, 492}, 0x00FFFF80, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 6, Button, DesignCaption("Command1", 6), "Frame1", {1280, 720, 492, 492}, 0x00FFFF80, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 10, Button, DesignCaption("Command1", 10), "Frame1", {1870, 720, 492, 492}, 0x0000FFFF, Std, {F, 18, kBold}, kNone, "小数点"},
    {"Command1", 7, Button, DesignCaption("Command1", 7), "Frame1", {90, 1320, 492, 492}, 0x00FFFF80, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 8, Button, DesignCaption("Command1", 8), "Frame1", {680, 1320, 492, 492}, 0x00FFFF80, Std, {F, 20.4, kRegular}, kNone, ""},
    {"Command1", 9, Button, DesignCaption("Command1", 9), "Frame1", {1280, 1320, 492, 492}, 0x00FFFF80, Std, {F, 20.4, kRegular}, kNone, ""},
    // Its caption is never seen: "＝" fills it exactly.
    {"Frame4",   kNoIndex, Frame, "Frame4", "Frame1", {1870, 1320, 492, 492}, Std, Std, kStdFont, kNone, ""},
    {"Command2", kNoIndex, Button, DesignCaption("Command2"), "Frame4", {0, 0, 492, 492}, Std, Std, {P, 18, kRegular}, toolkit::kTabStop, "イコール 計算結果"},
    {"Command3", 0, Button, DesignCaption("Command3", 0), "Frame1", {90, 1920, 492, 492}, Std, Std, {F, 15.6, kBold}, kNone, "足す"},
    {"Command3", 1, Button, DesignCaption("Command3", 1), "Frame1", {680, 1920, 492, 492}, Std, Std, {F, 15.6, kBold}, kNone, "引く"},
    {"Command3", 2, Button, DesignCaption("Command3", 2), "Frame1", {1280, 1920, 492, 492}, Std, Std, {F, 15.6, kBold}, kNone, "掛ける"},
    {"Command3", 3, Button, DesignCaption("Command3", 3), "Frame1", {1870, 1920, 492, 492}, 0x0080FFFF, Std, {F, 15.6, kBold}, kNone, "割る"},
    {"Command6", kNoIndex, Button, DesignCaption("Command6"), "Frame1", {2440, 120, 576, 430}, Std, Std, {P, 13.8, kItalic}, kNone, "平方根 ルート"},
    {"Command7", kNoIndex, Button, DesignCaption("Command7"), "Frame1", {2440, 600, 576, 430}, Std, Std, {P, 10.8, kBold}, kNone, "符号 マイナス"},
    {"Command1", 11, Button, DesignCaption("Command1", 11), "Frame1", {2440, 1080, 252, 400}, 0x0000FFFF, Std, {F, 12, kRegular}, kNone, ""},
    {"Command1", 12, Button, DesignCaption("Command1", 12), "Frame1", {2440, 1550, 252, 400}, 0x0000FFFF, Std, {F, 12, kRegular}, kNone, ""},
    {"Command1", 13, Button, DesignCaption("Command1", 13), "Frame1", {2440, 2010, 252, 400}, 0x0000FFFF, Std, {F, 12, kRegular}, kNone, ""},
    {"Command1", 14, Button, DesignCaption("Command1", 14), "Frame1", {2760, 1080, 252, 400}, 0x0000FFFF, Std, {F, 12, kRegular}, kNone, ""},
    {"Command1", 15, Button, DesignCaption("Command1", 15), "Frame1", {2760, 1550, 252, 400}, 0x0000FFFF, Std, {F, 12, kRegular}, kNone, ""},
    {"Command1", 16, Button, DesignCaption("Command1", 16), "Frame1", {2760, 2010, 252, 400}, 0x0000FFFF, Std, {F, 12, kRegular}, kNone, ""},
});

// Columns are name, caption and the name of the menu that holds the entry, empty for the menu bar.
// Each holder stands before its entries, as mnuFile does before mnuEnd; keep that order when
// adding rows. Calendar holds nothing, so it is an entry on the bar itself. The letter after & is
// the access key and need only be unique within one menu: E serves both mnuEnd and Edit because
// they are on different levels.
constexpr std::array kMenus = std::to_array<toolkit::MenuRow>({
    {"mnuFile", "ﾌｧｲﾙ(&F)", ""},
    {"mnuEnd", "終了(&E)", "mnuFile"},
    {"Edit", "編集(&E)", ""},
    {"AnsCopy", "答ｺﾋﾟｰ(&C)", "Edit"},
    {"Calendar", "ｶﾚﾝﾀﾞｰ(&K)", ""},
    {"Option", "ｵﾌﾟｼｮﾝ(&O)", ""},
    {"Color", "表示色変更(&C)", "Option"},
    {"Help", "ﾍﾙﾌﾟ(&H)", ""},
    {"Version", "ﾊﾞｰｼﾞｮﾝ(&V)", "Help"},
});

}  // namespace

// The reference stays valid for the whole run, since kWindow is a namespace-scope constant.
const WindowDesign& Form1Window() { return kWindow; }
// A view of the table, not a copy: it may be kept, because the array has static storage, and it
// carries the row count, so added rows reach callers without a change here. Rows come in table
// order, containers first.
std::span<const toolkit::ControlRow> Form1Controls() { return kControls; }
std::span<const toolkit::MenuRow> Form1Menus() { return kMenus; }

}  // namespace sorbel
