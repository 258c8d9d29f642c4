#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "colors/color_settings.h"
#include "tests/gui/gui_test_support.h"

namespace sorbel::test {

// One colour property of a main-window control: what each slot paints,
// stated here independently of the program's own table.
struct PaintedProperty {
    int slot;
    const char* objectName;  // "Form1Client" is the window's own background
    bool fore;
};

inline constexpr std::array kForm1Properties = std::to_array<PaintedProperty>({
    {1, "Label1", true},    {2, "Label1", false},   {3, "Text1", true},     {4, "Text1", false},
    {5, "Label2", true},    {6, "Label2", false},   {7, "Label3_0", true},  {7, "Label3_1", true},
    {8, "Label3_0", false}, {8, "Label3_1", false}, {9, "Text2_0", true},   {9, "Text2_1", true},
    {10, "Text2_0", false}, {10, "Text2_1", false}, {11, "Frame1", false},  {12, "Frame2", false},
    {13, "Form1Client", false}, {14, "Label4", true}, {15, "Label4", false},
});

// The colour a control shows for a property, from the palette role it paints with.
inline QColor ShownColor(const QWidget* control, bool fore) {
    const bool box = control->inherits("QLineEdit") || control->inherits("sorbel::toolkit::LongLineBox");
    const QPalette::ColorRole role =
        box ? (fore ? QPalette::Text : QPalette::Base) : (fore ? QPalette::WindowText : QPalette::Window);
    return control->palette().color(role);
}

// A folder of its own for each test case, so no case sees another's files;
// all removed with the test.
class CaseFolders {
public:
    // The next case's folder, with a trailing "/"; empty when it cannot be made.
    QString Next() {
        const QString folder = dir_.path() + QStringLiteral("/case%1/").arg(++count_);
        return dir_.isValid() && QDir().mkpath(folder) ? folder : QString();
    }

private:
    QTemporaryDir dir_;
    int count_ = 0;
};

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Fifteen colours, each unlike every design colour and each other.
inline colors::ColorValues DistinctColors() {
    colors::ColorValues values{};
    for (int i = 0; i < colors::kSlotCount; ++i) values[static_cast<std::size_t>(i)] = 0x010203 * (i + 1) + 0x0A;
    return values;
}

// Lines as the colour file holds them: `count` of them, from `values` over
// and over, each ending in `end`.
inline QByteArray Lines(const colors::ColorValues& values, int count, const char* end = "\r\n") {
    QByteArray text;
    for (int i = 0; i < count; ++i) text += " " + QByteArray::number(values[static_cast<std::size_t>(i) % 15]) + end;
    return text;
}

// `values` with `slot` (1-15) changed to `value`.
inline colors::ColorValues With(colors::ColorValues values, int slot, std::int32_t value) {
    values[static_cast<std::size_t>(slot - 1)] = value;
    return values;
}

inline QByteArray FileText(const colors::ColorValues& values) {
    const std::string text = colors::ColorFileText(values);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Answers the colour window's questions in place of the user.
struct ScriptedChooser {
    std::vector<QColor> starts;                // the colour each question started from
    std::vector<std::optional<QColor>> answers;  // in order; nothing = cancel
    ColorChooser Chooser() {
        return [this](QWidget*, const QColor& start) -> std::optional<QColor> {
            starts.push_back(start);
            if (answers.empty()) return std::nullopt;
            const std::optional<QColor> answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
    }
};

}  // namespace sorbel::test
