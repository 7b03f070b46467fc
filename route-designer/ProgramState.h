#pragma once
// The program's globals as they are before the start: empty stores, counters at 0,
// no windows. Tests start each case from here; the application deletes the windows.
void ResetProgramState();
