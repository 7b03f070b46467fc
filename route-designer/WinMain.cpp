// Placeholder until the start-up lands.
int WinMain() { return 0; }
