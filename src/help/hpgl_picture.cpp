// The HP-GL interpreter of the help pictures: pen moves, lines, circles, arcs, labels and
// encoded polylines drawn into a display list.
#include "help/hpgl_picture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/app_context.h"
#include "base/text_file.h"
#include "graphics/display_list.h"
#include "report/text_functions.h"

namespace doza {

namespace {

// This character ends a label (LB). Without it the label runs to the end of the text.
constexpr char kEndOfText = 3;
constexpr std::size_t kLabelLimit = 255;
// A number longer than this is no coordinate; its digits are read and dropped.
constexpr std::size_t kNumberLimit = 40;
constexpr Real kPi = 3.14159265358979323846264338327950288L;

// Line ends count as blanks, so commands and parameters may span lines.
bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'; }

// Values outside ±1e9 give 0, and so does NaN, which fails both comparisons. Other values round to
// the nearest integer with halves away from zero, e.g. 2.5 gives 3 and -2.5 gives -3.
int ToInt(Real value) {
    if (!(value > -1e9L && value < 1e9L)) return 0;
    return static_cast<int>(std::lround(static_cast<double>(value)));
}

// The vowel a "}" turns into its umlaut with character set 3 (DOS code page).
std::optional<char> Umlaut(char vowel) {
    switch (vowel) {
        case 'A':
            return '\x8E';
        case 'O':
            return '\x99';
        case 'U':
            return '\x9A';
        case 'a':
            return '\x84';
        case 'o':
            return '\x94';
        case 'u':
            return '\x81';
        default:
            return std::nullopt;
    }
}

// Reads the text once from left to right. The current point, pen state, text size, direction and
// character set carry from one command to the next.
class HpglInterpreter {
public:
    HpglInterpreter(DisplayList& display, std::string_view text) : display_(display), text_(text) {}

    // Pen 1's colour is set first, so lines before any SP are drawn with it. The loop stops when
    // the text ends, even between a command's two letters.
    void Run() {
        SelectPen(1);
        for (;;) {
            const std::optional<char> first = NextCommandCharacter();
            if (!first) return;
            const std::optional<char> second = NextNonBlank();
            if (!second) return;
            // Both letters are uppercased, so "pa" and "PA" are the same command, and blanks
            // between the two letters are skipped.
            Command(static_cast<char>(std::toupper(static_cast<unsigned char>(*first))),
                    static_cast<char>(std::toupper(static_cast<unsigned char>(*second))));
        }
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }

    std::optional<char> NextNonBlank() {
        while (!AtEnd() && IsBlank(Peek())) ++pos_;
        if (AtEnd()) return std::nullopt;
        return text_[pos_++];
    }

    // The first letter of a command: blanks, line ends and ";" before it are skipped.
    std::optional<char> NextCommandCharacter() {
        for (;;) {
            const std::optional<char> c = NextNonBlank();
            if (!c || *c != ';') return c;
        }
    }

    // Commands that are not handled are dropped up to and including the next ";". An unknown
    // command without a terminator therefore also drops the commands after it, up to the next ";".
    void SkipToTerminator() {
        while (!AtEnd() && Peek() != ';') ++pos_;
        if (!AtEnd()) ++pos_;
    }

    // The parameters up to ";" (taken) or the next command's letter (left); an empty
    // parameter before a "," reads as 0.
    std::vector<Real> Parameters() {
        // "PA10,,20;" gives 10, then 0 for the empty field, then 20, and the ";" is consumed.
        // "PA10,20PD" stops at the P and leaves it for the next command.
        std::vector<Real> values;
        for (;;) {
            while (!AtEnd() && IsBlank(Peek())) ++pos_;
            if (AtEnd()) return values;
            const char c = Peek();
            if (c == ';') {
                ++pos_;
                return values;
            }
            if (IsLetter(c)) return values;
            if (c == ',') {
                ++pos_;
                values.push_back(0);
                continue;
            }
            std::string number;
            while (!AtEnd() && IsNumberCharacter(Peek())) {
                // Characters past the limit are consumed but not kept, so a very long number still
                // ends where its characters end.
                if (number.size() < kNumberLimit) number += Peek();
                ++pos_;
            }
            if (number.empty()) {
                ++pos_;  // a character that belongs to no number
                continue;
            }
            // At most one comma after a number is taken here; a second comma counts as an empty
            // parameter.
            values.push_back(ParseReal(number));
            while (!AtEnd() && IsBlank(Peek())) ++pos_;
            if (!AtEnd() && Peek() == ',') ++pos_;
        }
    }

    void Command(char a, char b) {
        // PU and PD set the pen state and then move through their points; PA keeps the state.
        if (a == 'P' && b == 'U') {
            penDown_ = false;
            Points(Parameters());
        } else if (a == 'P' && b == 'D') {
            penDown_ = true;
            Points(Parameters());
        } else if (a == 'P' && b == 'A') {
            Points(Parameters());
        } else if (a == 'S' && b == 'P') {
            const std::vector<Real> values = Parameters();
            SelectPen(values.empty() ? 1 : ToInt(values[0]));
        } else if (a == 'C' && b == 'I') {
            const std::vector<Real> values = Parameters();
            // The circle is centred on the current point, which stays where it is. A negative
            // radius draws the same circle.
            if (!values.empty()) circle(display_, x_, y_, std::fabs(values[0]) * kPlotterUnit);
        } else if (a == 'S' && b == 'I') {
            const std::vector<Real> values = Parameters();
            if (values.size() >= 2) {
                // Sizes are given in centimetres and kept in millimetres, e.g. SI0.19,0.27 gives
                // the defaults 1.9 and 2.7.
                charWidth_ = values[0] * 10;
                charHeight_ = values[1] * 10;
            }
        } else if (a == 'D' && b == 'I') {
            const std::vector<Real> values = Parameters();
            const Real run = values.size() >= 1 ? values[0] : 1;
            const Real rise = values.size() >= 2 ? values[1] : 0;
            // The direction is kept in degrees: DI0,1 gives 90, and DI with no parameters or DI0,0
            // gives 0.
            textAngle_ = (run == 0 && rise == 0) ? 0 : std::atan2(rise, run) * 180 / kPi;
        } else if (a == 'L' && b == 'B') {
            Label();
        } else if (a == 'A' && b == 'A') {
            ArcAbsolute(Parameters());
        } else if (a == 'P' && b == 'E') {
            Encoded();
        } else if (a == 'C' && b == 'S') {
            const std::vector<Real> values = Parameters();
            // Only character set 3 changes anything, in Label.
            characterSet_ = values.empty() ? 0 : ToInt(values[0]);
        } else {
            SkipToTerminator();
        }
    }

    void SelectPen(int pen) { SetColor(display_, PenColorIndex(pen)); }

    // The current point moves whether or not a line is drawn.
    void MoveOrDraw(Real x, Real y) {
        if (penDown_) line(display_, x_, y_, x, y);
        x_ = x;
        y_ = y;
    }

    void Points(const std::vector<Real>& values) {
        // Coordinates come in x,y pairs in plotter units, e.g. PA400,800 goes to 10, 20 mm. A lone
        // last value is dropped.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2)
            MoveOrDraw(values[i] * kPlotterUnit, values[i + 1] * kPlotterUnit);
    }

    void Label() {
        std::string label;
        while (!AtEnd()) {
            const char c = text_[pos_++];
            if (c == kEndOfText) break;
            // Line ends inside a label are dropped; the end-of-text character is consumed and not
            // kept.
            if (c == '\r' || c == '\n') continue;
            // With character set 3, a "}" after A, O, U, a, o or u replaces that vowel with its
            // umlaut instead of being added. After any other character, or with another set, the
            // "}" is kept.
            if (c == '}' && characterSet_ == 3 && !label.empty()) {
                if (const auto umlaut = Umlaut(label.back())) {
                    label.back() = *umlaut;
                    continue;
                }
            }
            // Characters past 255 are read and dropped up to the terminator.
            if (label.size() < kLabelLimit) label += c;
        }
        if (label.empty()) return;
        // Labels are laid out in character cells one and a half character widths wide.
        SetTextStyle(display_, 0, charHeight_, 1.5L * charWidth_ * 0.95L, textAngle_);
        OutTextXY(display_, label, x_, y_);
    }

    // The arc runs from the current point around the centre; the current point ends where the
    // arc ends, as on a plotter, so that the lines after it join it.
    void ArcAbsolute(const std::vector<Real>& values) {
        // AA needs the centre x, the centre y and the sweep. With fewer values nothing is drawn
        // and the point stays.
        if (values.size() < 3) return;
        const Real cx = values[0] * kPlotterUnit, cy = values[1] * kPlotterUnit, sweep = values[2];
        // The radius is the distance from the current point to the centre. At (10, 0) with centre
        // (0, 0) and sweep 90, the radius is 10, the arc runs from 0 to 90 degrees and the point
        // ends near (0, 10).
        const Real r = std::hypot(x_ - cx, y_ - cy);
        const Real start = (r > 0) ? std::atan2(y_ - cy, x_ - cx) * 180 / kPi : 0;
        const Real end = start + sweep;
        if (penDown_ && r > 0 && std::isfinite(static_cast<double>(end))) {
            // Whole multiples of 360 draw the full circle. A negative sweep swaps the angles, so
            // Arc always gets the smaller angle first.
            if (std::fmod(sweep, 360.0L) == 0)
                circle(display_, cx, cy, r);
            else if (sweep > 0)
                Arc(display_, cx, cy, r, start, end);
            else
                Arc(display_, cx, cy, r, end, start);
        }
        // With no radius or a non-finite end angle, the point moves to the centre.
        if (r > 0 && std::isfinite(static_cast<double>(end))) {
            x_ = cx + r * std::cos(end * kPi / 180);
            y_ = cy + r * std::sin(end * kPi / 180);
        } else {
            x_ = cx;
            y_ = cy;
        }
    }

    // Polyline encoded data: numbers in base 64 (base 32 after "7"), the lowest bit the sign.
    void Encoded() {
        // In base 64 the number 100 is stored as 200 (sign bit clear), and 200 = 8 + 3 × 64. It is
        // written as the digit 63 + 8 and then the terminating digit 191 + 3. The number -3 is
        // stored as 7 and written as the single terminator 198.
        bool sevenBit = false;
        bool absoluteNext = false;
        bool penUpNext = false;
        std::vector<std::int64_t> pair;
        std::int64_t value = 0, factor = 1;
        bool inNumber = false;
        // Each finished number waits for its partner. A pair is relative to the current point
        // unless "=" came before it, and it is drawn unless "<" came before it. Afterwards the pen
        // is down and both flags are clear.
        const auto finishNumber = [&](std::int64_t last) {
            value += last * factor;
            const std::int64_t number = (value & 1) ? -(value >> 1) : (value >> 1);
            value = 0;
            factor = 1;
            inNumber = false;
            pair.push_back(number);
            if (pair.size() < 2) return;
            const Real dx = static_cast<Real>(pair[0]) * kPlotterUnit;
            const Real dy = static_cast<Real>(pair[1]) * kPlotterUnit;
            pair.clear();
            penDown_ = !penUpNext;
            MoveOrDraw(absoluteNext ? dx : x_ + dx, absoluteNext ? dy : y_ + dy);
            absoluteNext = false;
            penUpNext = false;
            penDown_ = true;
        };
        const auto addDigit = [&](std::int64_t digit) {
            // Digits beyond any coordinate are read and dropped, so the value cannot overflow.
            if (factor <= (std::int64_t{1} << 42)) {
                value += digit * factor;
                // In base 64, at most eight digits of a number count, terminator included. Digits
                // and a terminator after those add nothing.
                factor *= sevenBit ? 32 : 64;
            }
            inNumber = true;
        };
        while (!AtEnd()) {
            const unsigned char c = static_cast<unsigned char>(text_[pos_++]);
            // A ";" ends the data even inside a number; a number or pair left unfinished is
            // dropped.
            if (c == ';') return;
            // Inside a number, characters below 63 are ignored rather than read as flags. Between
            // numbers, any character from 63 up starts a new number.
            if (inNumber || c >= 63) {
                if (sevenBit) {
                    if (c >= 63 && c <= 94) {
                        addDigit(c - 63);
                        continue;
                    }
                    if (c >= 95 && c <= 126) {
                        finishNumber(factor <= (std::int64_t{1} << 42) ? c - 95 : 0);
                        continue;
                    }
                } else {
                    if (c >= 63 && c <= 126) {
                        addDigit(c - 63);
                        continue;
                    }
                    if (c >= 191 && c <= 254) {
                        finishNumber(factor <= (std::int64_t{1} << 42) ? c - 191 : 0);
                        continue;
                    }
                }
                continue;  // a character no number holds
            }
            switch (c) {
                case '7':
                    // Seven-bit mode, once set, holds for the rest of this PE command.
                    sevenBit = true;
                    break;
                case '=':
                    // "=" also drops a half-read pair, so the next two numbers form the absolute
                    // point.
                    absoluteNext = true;
                    pair.clear();
                    break;
                case '<':
                    penUpNext = true;
                    break;
                case ':':
                    if (!AtEnd()) {
                        const int code = static_cast<unsigned char>(text_[pos_++]);
                        // The pen is the raw byte after ":", held to 1..15.
                        SelectPen(std::clamp(code, 1, 15));
                    }
                    break;
                case '>':
                    // The byte after ">" is skipped without being read.
                    if (!AtEnd()) ++pos_;
                    break;
                default:
                    break;
            }
        }
    }

    DisplayList& display_;
    std::string_view text_;
    std::size_t pos_ = 0;
    Real x_ = -999, y_ = -999;
    // The pen starts up, so points before the first PD only move.
    bool penDown_ = false;
    Real charWidth_ = 1.9L, charHeight_ = 2.7L;  // the plotter's default size in mm
    Real textAngle_ = 0;
    // Stays 0 until CS sets another set; only set 3 turns "}" into umlauts.
    int characterSet_ = 0;
};

}  // namespace

int PenColorIndex(int pen) {
    static constexpr int kIndices[] = {12, 14, 10, 11, 9, 13, 15};
    // Pens 1 to 7 are looked up in the table. Any other number, 0 and negatives included, is
    // returned as the colour index.
    if (pen >= 1 && pen <= 7) return kIndices[pen - 1];
    return pen;
}

// A fresh interpreter is made for each call, so the interpreter's point, pen, text size and
// character set never carry from one picture to the next.
void DrawHpgl(DisplayList& display, std::string_view hpgl) { HpglInterpreter(display, hpgl).Run(); }

std::string HelpPictureFilePath(const Settings& settings, const std::string& pictureName) {
    // The name gets ".plt" appended. When no file matches in any letter case, the plain folder
    // path is returned, and a later read fails with that path.
    const std::string name = pictureName + ".plt";
    return FindFileIgnoringCase(settings.HelpDirectory, name).value_or(WithBackslash(settings.HelpDirectory) + name);
}

void PrepareHelpPicture(AppContext& ctx) {
    DisplayList& picture = ctx.help.Picture;
    ResetView(picture, ctx.settings);
    picture.AreaWidth = kHelpPictureAreaWidth;
    picture.AreaHeight = kHelpPictureAreaHeight;
    Clear(picture);
    Header(picture, 0, 0, kHelpPictureWidth, kHelpPictureHeight);
    // PictureFile is emptied here, so it names a file only after a later read succeeds.
    ctx.help.PictureFile.clear();
}

bool DrawHelpPicture(AppContext& ctx, const std::string& file) {
    const std::optional<std::string> content = ReadWholeFile(file, kHelpPictureSizeLimit);
    if (!content) {
        ctx.ui().ShowMessage(file + " nicht gefunden !");
        ctx.AbortFlag = true;
        return false;
    }
    // A file that reads but holds text the interpreter cannot use is drawn only as far as the
    // interpreter can read it.
    ctx.help.PictureFile = file;
    DrawHpgl(ctx.help.Picture, *content);
    return true;
}

}  // namespace doza
