#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace playtest {

// What follows a command's name, taken word by word. Each reader throws Failure, naming `what`, when its word is
// missing or wrong. A command reads all of them and calls Finish before it changes anything.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest_.empty(); }
    bool NextIsNumber() const;

    std::string Word(std::string_view what);
    double Number(std::string_view what, double min, double max);
    int Integer(std::string_view what, int min, int max);
    // Everything that is left, with its inner spaces.
    std::string Rest(std::string_view what);

    // The enumerator whose name is the next word; `names` lists them from 0 up.
    template <class Enum>
    Enum Choice(std::initializer_list<std::string_view> names) {
        return static_cast<Enum>(IndexIn(names));
    }

    // Throws when a word is left over.
    void Finish() const;

private:
    std::string_view PeekWord() const;
    size_t IndexIn(std::initializer_list<std::string_view> names);

    std::string_view rest_;
};

}  // namespace playtest
