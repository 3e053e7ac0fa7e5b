#include "platform/app/App.h"

int main(int argc, char** argv) { return orvane::RunApp(argc, argv, {}); }
