void main() { fragment = nonsense; }
