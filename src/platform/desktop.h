// The desktop services the windows use beside drawing: the per-user settings store,
// the clipboard, the printers, the shell, the file dialogs, message boxes and letting
// pending events run. Plain interfaces; src/platform/qt implements them on Qt, tests
// use recording fakes. Texts are Windows-1252; paths are as the file system holds them
// (UTF-8 bytes here), never converted.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Text values by application, section and key (keys compared without regard to case).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string get(const std::string& app, const std::string& section, const std::string& key,
                            const std::string& defecto) const = 0;
    virtual void set(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
    virtual void remove(const std::string& app, const std::string& section, const std::string& key) = 0;
    // A path kept as a value: stores that keep Unicode text store the file's real name
    // rather than a Windows-1252 text, which cannot hold every name.
    virtual std::string getPath(const std::string& app, const std::string& section, const std::string& key,
                                const std::string& defecto) const {
        return get(app, section, key, defecto);
    }
    virtual void setPath(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& path) {
        set(app, section, key, path);
    }
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual void clear() = 0;
};

class Printers {
public:
    virtual ~Printers() = default;
    virtual std::vector<std::string> deviceNames() const = 0;
    virtual std::string current() const = 0;
    virtual bool setCurrent(const std::string& deviceName) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a web page, a mail link (texts) or a document (a path). Whether it opened may take seconds to
    // learn, and the windows go on meanwhile: the answer comes later, on the windows'
    // thread, through `answer` (false when it failed), or at once when the failure is
    // plain (a file that is not there). It never comes once the shell is destroyed.
    virtual void open(const std::string& target, std::function<void(bool opened)> answer) = 0;
};

// Title and filter are texts; folder, proposed name and the answer are paths.
struct FileDialogRequest {
    std::string title;
    std::string folder;
    std::string filter;          // "Worksheets (*.col)|*.col"
    std::string proposedName;
    bool mustExist = false;      // open: the file must exist
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or nothing when the user cancelled. save returns the name as the
    // user gave it, neither asking about an existing file nor adding an extension: the
    // caller decides the final name and asks before replacing a file.
    virtual std::optional<std::string> open(const FileDialogRequest& r) = 0;
    virtual std::optional<std::string> save(const FileDialogRequest& r) = 0;
};

enum class Icon { None, Exclamation, Critical, Question, Information };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal message box; an empty title shows the application title. defaultNo makes
    // No the default button of Yes/No boxes.
    virtual Answer show(const std::string& text, const std::string& title, Icon icon, Buttons buttons,
                        bool defaultNo = false) = 0;
};

// Lets pending paint and timer events run (never user input) during long loops.
class Events {
public:
    virtual ~Events() = default;
    virtual void runPending() = 0;
};

}  // namespace platform
