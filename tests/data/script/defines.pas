// define: DEBUG
// define: Lathe
begin
  PrintI(IsDefine('debug'));
  PrintI(IsDefine('LATHE'));
  PrintI(IsDefine('mill'));
end.
// expect: -1
// expect: -1
// expect: 0
