#pragma once
// The whole game's composition: the services each folder calls through a
// hook are handed to it, and the start-up is given the program's objects.
// The program's main does this first; a test program that runs the whole
// game does the same.

void install_program();
