#!/usr/bin/env python3
"""Validates JSON documents against the program's schema.

usage: validate.py SCHEMA FILE...; each FILE holds one JSON document.  Exits
1 naming the first document and the first error that does not fit.
"""
import json
import sys

import jsonschema


def main():
    with open(sys.argv[1], encoding="utf-8") as schema_file:
        schema = json.load(schema_file)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    for name in sys.argv[2:]:
        with open(name, encoding="utf-8") as document_file:
            document = json.load(document_file)
        error = jsonschema.exceptions.best_match(validator.iter_errors(document))
        if error is not None:
            path = "/".join(str(part) for part in error.absolute_path)
            print(f"{name}: at /{path}: {error.message}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
