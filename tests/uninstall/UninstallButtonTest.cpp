// The uninstall button on the real program under Wine: what it starts of what is registered, in
// which order and how, and how the program ends, pressed by a click, by Tab then Enter and by Tab
// then Space.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <tuple>
#include <vector>

#include "ProgramRun.h"
#include "RecorderLog.h"
#include "Registry.h"
#include "UninstallPlaces.h"
#include "XInput.h"

namespace {

// The commands a test registers; all but the empty one name a recorder of their own.
enum class Command {
    Machine,
    User,
    EmptyText,
    // A quoted path and a switch. Wine's shell takes a text that does not end in a quote as one file
    // name, quotes and switch included, finds no such file and starts nothing.
    QuotedPathAndSwitch,
    // A quoted path and a switch with a quoted argument: Wine's shell takes a text that ends in a
    // quote as a quoted program followed by its arguments, and starts it with them.
    QuotedPathAndQuotedSwitch,
    // 300 characters: a quoted path through a folder with a long name, and a switch that fills the
    // rest (Wine's shell, like Windows', starts no path of 260 characters or more).
    Long,
};

constexpr size_t LONG_COMMAND_LENGTH = 300;
const std::wstring LONG_FOLDER_NAME = L"Pellimor " + std::wstring(141, L'L');

struct Registration {
    Place place;
    Command command;
};

struct ButtonCase {
    const char* name;
    std::vector<Registration> registered;
    // The commands whose recorders start, in the order in which they start.
    std::vector<Command> started;
};

const ButtonCase BUTTON_CASES[] = {
    { "NothingRegistered", {}, {} },
    // In the 32-bit view both key paths under the machine lead to one key: lookups 1 and 3 find it.
    { "OnlyUnderTheMachine", { { Place::MachineNative, Command::Machine } }, { Command::Machine } },
    { "OnlyUnderTheUser", { { Place::UserNative, Command::User } }, { Command::User } },
    { "OnlyUnderTheMachinesWow6432Node", { { Place::MachineWow6432Node, Command::Machine } }, { Command::Machine } },
    // Wine then redirects the user's native path there as well: lookups 2 and 4 find it.
    { "OnlyUnderTheUsersWow6432Node", { { Place::UserWow6432Node, Command::User } }, { Command::User } },
    { "UnderTheMachineAndTheUser", { { Place::UserNative, Command::User }, { Place::MachineNative, Command::Machine } },
        { Command::Machine, Command::User } },
    { "SameCommandUnderBothRoots",
        { { Place::MachineNative, Command::Machine }, { Place::UserNative, Command::Machine } }, { Command::Machine } },
    { "EmptyValue", { { Place::MachineNative, Command::EmptyText } }, {} },
    { "EmptyValueUnderTheMachineThenUnderTheUser",
        { { Place::MachineNative, Command::EmptyText }, { Place::UserNative, Command::User } }, { Command::User } },
    { "QuotedPathAndSwitch", { { Place::MachineNative, Command::QuotedPathAndSwitch } }, {} },
    { "QuotedPathAndQuotedSwitch", { { Place::MachineNative, Command::QuotedPathAndQuotedSwitch } },
        { Command::QuotedPathAndQuotedSwitch } },
    { "CommandOf300Characters", { { Place::UserNative, Command::Long } }, { Command::Long } },
};

struct ButtonPress {
    const char* name;
    std::function<void(HWND hDialog)> press;
    // The first parameter of the input message that ended the dialog.
    DWORD exitCode;
};

const ButtonPress BUTTON_PRESSES[] = {
    { "Click", [](HWND hDialog) { xinput::ClickWindow(GetDlgItem(hDialog, 1000)); }, 0 },
    { "TabEnter", [](HWND) { xinput::PressKeys("Tab Return"); }, VK_RETURN },
    { "TabSpace", [](HWND) { xinput::PressKeys("Tab space"); }, VK_SPACE },
};

// GoogleTest names a case by its name rather than by its bytes.
void PrintTo(const ButtonCase& buttonCase, std::ostream* os)
{
    *os << buttonCase.name;
}

void PrintTo(const ButtonPress& buttonPress, std::ostream* os)
{
    *os << buttonPress.name;
}

std::wstring FolderOf(const std::wstring& path)
{
    return path.substr(0, path.find_last_of(L'\\'));
}

class UninstallButtonTest : public testing::Test {
protected:
    // The text registered for the command, its recorder installed on the way.
    std::wstring Text(Command command)
    {
        switch (command) {
        case Command::Machine:
            return m_log.InstallRecorder(L"Machine\\unins000.exe");
        case Command::User:
            return m_log.InstallRecorder(L"User\\unins000.exe");
        case Command::EmptyText:
            return L"";
        case Command::QuotedPathAndSwitch:
            return Quoted(m_log.InstallRecorder(L"Program Files\\Pellimor\\unins000.exe")) + L" /SILENT";
        case Command::QuotedPathAndQuotedSwitch:
            return Quoted(m_log.InstallRecorder(L"Program Files\\Pellimor\\unins000.exe"))
                + L" /LOG=\"Pellimor uninstall.log\"";
        case Command::Long:
            return LongCommand(m_log.InstallRecorder(LONG_FOLDER_NAME + L"\\unins000.exe"));
        }
        return L"";
    }

    // The command line its recorder is started with: the shell quotes a bare path.
    std::wstring CommandLine(Command command)
    {
        std::wstring text = Text(command);
        return command == Command::Machine || command == Command::User ? Quoted(text) : text;
    }

    void Register(const std::vector<Registration>& registrations)
    {
        for (const Registration& registration : registrations)
            m_registry.SetString(RootOf(registration.place), KeyPathOf(registration.place), UNINSTALL_STRING_VALUE,
                Text(registration.command));
    }

    // The command lines of the recorders started, in the order in which they started, each checked
    // for the hidden show state and the program's working folder.
    std::vector<std::wstring> StartedCommandLines(size_t expectedCount)
    {
        std::vector<std::wstring> commandLines;
        for (const RecorderRecord& record : m_log.RecordsOnceSettled(expectedCount)) {
            EXPECT_TRUE(record.usesShowWindow)
                << "started without a show state: " << testing::PrintToString(record.commandLine);
            EXPECT_EQ(record.showWindow, static_cast<unsigned>(SW_HIDE));
            EXPECT_EQ(record.workingFolder, FolderOf(testpaths::Program()));
            commandLines.push_back(record.commandLine);
        }
        return commandLines;
    }

    static std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

    static std::wstring LongCommand(const std::wstring& executable)
    {
        std::wstring command = Quoted(executable) + L" /LOG=\"";
        command.append(LONG_COMMAND_LENGTH - command.size() - 1, L'x');
        return command + L"\"";
    }

    RecorderLog m_log;
    ScopedRegistry m_registry;
};

class UninstallButtonPressTest : public UninstallButtonTest,
                                 public testing::WithParamInterface<std::tuple<ButtonCase, ButtonPress>> { };

TEST_P(UninstallButtonPressTest, StartsEachRegisteredCommandOnceInLookupOrderAndEndsTheProgram)
{
    const auto& [buttonCase, buttonPress] = GetParam();
    Register(buttonCase.registered);
    std::vector<std::wstring> expected;
    for (Command command : buttonCase.started)
        expected.push_back(CommandLine(command));
    // The long command must pass what a fixed buffer of 256 characters could hold.
    for (Command command : buttonCase.started) {
        if (command == Command::Long)
            ASSERT_EQ(CommandLine(command).size(), LONG_COMMAND_LENGTH);
    }

    ProgramRun run;
    HWND hDialog = run.WaitForMainWindow();
    ASSERT_NE(hDialog, nullptr);
    buttonPress.press(hDialog);

    EXPECT_EQ(run.WaitForExit(), buttonPress.exitCode);
    EXPECT_EQ(StartedCommandLines(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(Registrations, UninstallButtonPressTest,
    testing::Combine(testing::ValuesIn(BUTTON_CASES), testing::ValuesIn(BUTTON_PRESSES)),
    [](const testing::TestParamInfo<UninstallButtonPressTest::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A premise of the case QuotedPathAndSwitch, asked of Wine's shell directly, without the program.
TEST_F(UninstallButtonTest, PlatformPremise_WinesShellFindsNoFileNamedAfterAQuotedPathAndSwitch)
{
    INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", Text(Command::QuotedPathAndSwitch).c_str(), nullptr, nullptr, SW_HIDE));

    EXPECT_EQ(result, SE_ERR_FNF);
    EXPECT_TRUE(StartedCommandLines(0).empty());
}

// A premise of the case QuotedPathAndQuotedSwitch, asked of Wine's shell directly, without the program.
TEST_F(UninstallButtonTest, PlatformPremise_WinesShellStartsAQuotedPathWithTheQuotedSwitchAsItsArguments)
{
    INT_PTR result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", Text(Command::QuotedPathAndQuotedSwitch).c_str(), nullptr, nullptr, SW_HIDE));

    EXPECT_GT(result, 32);
    std::vector<RecorderRecord> records = m_log.RecordsOnceSettled(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, Text(Command::QuotedPathAndQuotedSwitch));
}

// The focus starts on "Cancel", so Enter right away ends the dialog as "Cancel" does.
TEST_F(UninstallButtonTest, EnterRightAfterOpeningStartsNothing)
{
    Register({ { Place::MachineNative, Command::Machine }, { Place::UserNative, Command::User } });

    ProgramRun run;
    ASSERT_NE(run.WaitForMainWindow(), nullptr);
    xinput::PressKeys("Return");

    EXPECT_EQ(run.WaitForExit(), static_cast<DWORD>(VK_RETURN));
    EXPECT_TRUE(StartedCommandLines(0).empty());
}

} // namespace
