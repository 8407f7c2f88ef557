#pragma once

// Puts the input gate in front of every widget of the application.
void InstallInputGate();
