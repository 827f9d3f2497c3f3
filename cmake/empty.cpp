// The game program is made of libraries; this file gives CMake a source to start from.
