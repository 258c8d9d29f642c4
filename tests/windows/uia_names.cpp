// uia_names: what a Windows screen reader learns of the program's windows.
// Prints a line "Name<TAB>Description<TAB>left top width height" for every UI
// Automation element in every visible top-level window of Qt, read through
// the UI Automation client as Narrator or NVDA read them (the rectangle in
// screen pixels, for a click on the element):
//   uia_names.exe
#include <windows.h>
#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Spelled out: mingw's import libraries do not define these two.
const CLSID kCuiAutomation = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
const IID kIuiAutomation = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

std::string Utf8(const wchar_t* text) {
    if (!text) return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1) return {};
    std::string out(static_cast<std::size_t>(bytes - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), bytes, nullptr, nullptr);
    return out;
}

// One line, whatever the name holds: line breaks become spaces.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    }
    return text;
}

BOOL CALLBACK AddQtWindow(HWND window, LPARAM windows) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (IsWindowVisible(window) && wcsncmp(name, L"Qt", 2) == 0) {
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    }
    return TRUE;
}

void PrintElement(IUIAutomationElement* element) {
    BSTR name = nullptr;
    BSTR description = nullptr;
    RECT box{};
    element->get_CurrentName(&name);
    element->get_CurrentHelpText(&description);
    element->get_CurrentBoundingRectangle(&box);
    std::printf("%s\t%s\t%ld %ld %ld %ld\n", OneLine(Utf8(name)).c_str(), OneLine(Utf8(description)).c_str(),
                box.left, box.top, box.right - box.left, box.bottom - box.top);
    SysFreeString(name);
    SysFreeString(description);
}

}  // namespace

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) return 1;
    IUIAutomation* automation = nullptr;
    if (FAILED(CoCreateInstance(kCuiAutomation, nullptr, CLSCTX_INPROC_SERVER, kIuiAutomation,
                                reinterpret_cast<void**>(&automation)))) {
        std::fprintf(stderr, "uia_names: no UI Automation client here\n");
        return 1;
    }
    std::vector<HWND> windows;
    EnumWindows(AddQtWindow, reinterpret_cast<LPARAM>(&windows));
    IUIAutomationCondition* everything = nullptr;
    automation->CreateTrueCondition(&everything);
    int printed = 0;
    for (HWND window : windows) {
        IUIAutomationElement* top = nullptr;
        if (FAILED(automation->ElementFromHandle(window, &top)) || !top) continue;
        PrintElement(top);
        ++printed;
        IUIAutomationElementArray* found = nullptr;
        if (SUCCEEDED(top->FindAll(TreeScope_Descendants, everything, &found)) && found) {
            int count = 0;
            found->get_Length(&count);
            for (int i = 0; i < count; ++i) {
                IUIAutomationElement* element = nullptr;
                if (SUCCEEDED(found->GetElement(i, &element)) && element) {
                    PrintElement(element);
                    ++printed;
                    element->Release();
                }
            }
            found->Release();
        }
        top->Release();
    }
    if (everything) everything->Release();
    automation->Release();
    CoUninitialize();
    std::fflush(stdout);
    return printed > 0 ? 0 : 1;
}
