#pragma once
// Working files: text records, one per line, in Windows-1252 with CR LF.
// A number item is written as a blank or minus sign, its shortest decimal
// text at its precision (7 significant digits for a 4-byte float, 15 for an
// 8-byte one), no leading zero, no trailing zeros, and one trailing blank.
// A text item is written as it is. Items follow each other with nothing else
// between them.
#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace records {

// Write and Append are for the working files, written in place. SaveCopy is
// for a file the user keeps (a saved section, a DXF drawing): it is written
// beside the old one, flushed to the disk and put in its place whole at the
// close; a write that fails leaves the old file as it was and nothing else.
enum class OpenMode { Read, Write, Append, SaveCopy };

// The path of a working file: the folder, one separator, the name. A folder
// that already ends with a separator (a root folder) gets none added.
QString workPath(const QString& folder, const QString& name);

// The number form without its trailing blank: " .5", "-.25", " 5",
// " 1.234568E+07". Used in file names and labels ("Z" + numberText(0) + ".dat").
QString numberText(float value);
QString numberText(double value);
QString numberText(std::int16_t value);

// The 4-byte number item as the writer writes it (its text and one blank),
// at `out`, which has kNumberItemRoom chars; returns its end. For a file
// whose bytes are built whole in memory (persp.tmp).
inline constexpr int kNumberItemRoom = 48;
char* appendNumberItem(char* out, float value);

// Numeric value of a text as the program reads a typed box: the longest
// leading part that reads as a number (sign, digits, one point, exponent),
// blanks and tabs skipped anywhere; 0 when no number starts the text.
double leadingNumber(const QString& text);

// Station k (1..26) as a letter: "a".."z" for file names, "A".."Z" on screen.
QString stationLetter(int k, bool upperCase);

// File names built from numbers.
QString drawingFileName(float n);                               // "Z 0.dat"
QString outlineFileName(const QString& generic, float n);       // generic + "_Z 3.dat"
QString sectionFileName(const QString& generic, int station);   // generic + "_a.sct"

// Names typed for files: a character that cannot stand in a file name here
// or where the files may travel, and a name whose files would be hidden
// (".", ".." and any name beginning with a dot).
bool badFileNameChar(QChar c);
bool hidesFiles(const QString& name);

// Deletes one file by its exact name; every failure is passed over.
void deleteFile(const QString& path);

// Text as the working files hold it: Windows-1252, one byte a character.
// A character that code page lacks is written as '?'.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

// Writes records to one file opened in write, append or save-copy mode. A
// write mode file that could not be written whole (disk full...) is removed,
// so no half-written file is ever read as a complete one. A number that is
// not finite is never written: it fails the writer as a full disk would.
class RecordWriter {
public:
    RecordWriter(const QString& path, OpenMode mode);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    bool isOpen() const;
    // False once opening or any write failed (disk full, no such folder, a
    // number that is not finite...).
    bool ok() const;
    QString path() const;

    RecordWriter& f4(float v);         // 4-byte number item
    RecordWriter& f8(double v);        // 8-byte number item
    RecordWriter& i16(std::int16_t v); // 16-bit integer item
    RecordWriter& text(const QString& t);
    void endRecord();                  // CR LF
    // Ends a record left open, flushes and closes (a saved copy takes the
    // old file's place only now, and only when ok()); returns ok().
    bool close();

private:
    std::unique_ptr<QFileDevice> file_;
    bool saveCopy_ = false;
    QString path_;
    void writePending();
    template <typename T> RecordWriter& number(T v, int precision);
    // The records not yet written, written in large blocks; room(n) makes n
    // bytes free past their end and gives the end.
    std::unique_ptr<char[]> pending_;
    std::size_t pendingSize_ = 0, pendingCapacity_ = 0;
    char* room(std::size_t bytes);
    void append(const std::string& bytes);
    bool recordOpen_ = false;
    bool inPlace_ = false; // write mode: written over the old content, cut to length at the close
    qint64 written_ = 0;
    bool ok_ = false;
};

// Reads the items of a file as a stream, with the program's rules: blanks
// before an item skipped; a number ends at a blank, a comma or the line end;
// a text runs to the next comma or the line end (a quoted text to its
// closing quote); a comma between items is a separator; a line end ends
// the item being read.
//
// A number item that is not finite, or beyond the range of the type it is
// read as, fails the read as a file cut short does: such a value is damage,
// never data. A file far larger than any the program writes is refused the
// same way, without being read.
class RecordReader {
public:
    // The largest file read: the largest the program writes, the samples
    // of a support outline of 360 Bézier records (about 16 MB), with room
    // to spare. Anything larger is damage, and reading it would cost
    // seconds at every mouse move of the shaping.
    static constexpr qint64 kMaxFileSize = qint64(64) << 20;

    explicit RecordReader(const QString& path);
    // Reads from bytes already in memory (for tests and copies).
    static RecordReader fromBytes(const QByteArray& bytes);

    bool isOpen() const;
    // True once the last line, with its line end, has been read (blanks and
    // empty lines after it hold no record and are passed over).
    bool atEnd() const;
    // False when the file could not be opened or was too large, and once an
    // item was read past the end of the file or a number item held no
    // finite number in range.
    bool ok() const;
    // The bytes taken from the file: none when it could not be opened or
    // was refused as too large, none for bytes handed over in memory.
    qint64 bytesRead() const { return bytesRead_; }

    // Each read says whether this item was read; a failed one leaves 0 or "".
    // A number reads in the plain and the exponent form; a 16-bit integer
    // takes the nearest whole value.
    bool f4(float& v);
    bool f8(double& v);
    // An item the program writes as a 4-byte number, read with 8-byte
    // precision (the decimal as written): beyond a 4-byte float's range it
    // is damage, though a double could hold it.
    bool f4as8(double& v);
    bool i16(std::int16_t& v);
    bool text(QString& t);
    // The rest of the current line as one text (for header lines whose
    // text may hold commas); moves to the next line.
    bool line(QString& t);

private:
    RecordReader() = default;
    bool numberToken(std::string_view& token);
    template <typename T> bool number(T& v, T limit);
    void skipSeparatorAfterItem();

    QByteArray data_;
    qsizetype pos_ = 0;
    qint64 bytesRead_ = 0;
    bool open_ = false;
    bool ok_ = true;
};

} // namespace records
