namespace shell {
int Version() { return 0; }
}  // namespace shell
