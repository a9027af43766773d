// Linked with the whole of the platform, shell and learning libraries and
// nothing above them: the link fails when one of them calls into a higher
// folder. The program is built, never run.
int main() { return 0; }
