// SPDX-License-Identifier: MIT
// Reports the real window as Windows sees it, for program_run.sh: the style
// of the top-level window titled «Орфелька» in hexadecimal and the width and
// height of its client area, on one line ("0x96ca0000 851 613"). Exit code 1
// when there is no such window.

#include <windows.h>

#include <cstdio>

int main()
{
    const HWND window = FindWindowW(nullptr, L"Орфелька");
    if (window == nullptr) {
        std::fputs("window_style: no top-level window of that title\n", stderr);
        return 1;
    }
    RECT client{};
    if (!GetClientRect(window, &client)) {
        std::fputs("window_style: no client area\n", stderr);
        return 1;
    }
    const auto style = static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE));
    std::printf("0x%08lx %ld %ld\n", style, client.right - client.left, client.bottom - client.top);
    return 0;
}
