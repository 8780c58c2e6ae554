"""The authored furniture tables, one module per family of pieces."""
