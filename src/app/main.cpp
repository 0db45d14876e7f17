#include "engine/Log.h"
int main() { engine::Log::Info("junkhauler"); return 0; }
