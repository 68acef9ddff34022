HTTP/1.0 200 OK
Content-Type: text/html
Content-Length: 4722

<html><head><title>IBM Insider Trades</title></head><body>
<table width=100%><tr><td><b>IBM Insider <b>Trades</b></b></td></tr></table>
<table><tr><td><b>Summary</b></td><td>Last 6 <b>months</b></td></tr></table>
<table><tr><td>Net <b>shares</b></td><td><b>309,714</b></td></tr></table>
<table border=1 cellpadding=2>
<tr><th><b>Date</b></th><th><b>Insider</b></th><th><b>Transaction</b></th><th><b>Shares</b></th><th><b>Ownership</b></th><th><b>Price</b></th><th><b>Value</b></th></tr>
<tr><td><b>2024-12-23</b></td><td><a href="insider/ibm-1.html">Foster, <b>Grace</b></a></td><td><b>Sale</b></td><td><b>59,674</b></td><td><b>Indirect</b></td><td><b>65.98</b></td><td><b>3,937,290</b></td></tr>
<tr><td><b>2024-12-05</b></td><td><a href="insider/ibm-2.html">Baker, <b>David</b></a></td><td>Option <b>Exercise</b></td><td><b>54,343</b></td><td><b>Direct</b></td><td><b>160.76</b></td><td><b>8,736,180</b></td></tr>
<tr><td><b>2024-11-18</b></td><td><a href="insider/ibm-3.html">Garcia, <b>Grace</b></a></td><td>Option <b>Exercise</b></td><td><b>46,643</b></td><td><b>Direct</b></td><td><b>122.60</b></td><td><b>5,718,431</b></td></tr>
<tr><td><b>2024-10-05</b></td><td><a href="insider/ibm-4.html">Carter, <b>Frank</b></a></td><td>Option <b>Exercise</b></td><td><b>22,817</b></td><td><b>Direct</b></td><td><b>134.54</b></td><td><b>3,069,799</b></td></tr>
<tr><td><b>2024-09-28</b></td><td><a href="insider/ibm-5.html">Ellis, <b>Grace</b></a></td><td>Option <b>Exercise</b></td><td><b>53,720</b></td><td><b>Direct</b></td><td><b>83.81</b></td><td><b>4,502,273</b></td></tr>
<tr><td><b>2024-09-13</b></td><td><a href="insider/ibm-6.html">Foster, <b>Henry</b></a></td><td><b>Gift</b></td><td><b>52,568</b></td><td><b>Direct</b></td><td><b>167.56</b></td><td><b>8,808,294</b></td></tr>
<tr><td><b>2024-09-10</b></td><td><a href="insider/ibm-7.html">Carter, <b>Elena</b></a></td><td><b>Gift</b></td><td><b>62,664</b></td><td><b>Indirect</b></td><td><b>122.17</b></td><td><b>7,655,660</b></td></tr>
<tr><td><b>2024-07-16</b></td><td><a href="insider/ibm-8.html">Foster, <b>Grace</b></a></td><td><b>Purchase</b></td><td><b>86,642</b></td><td><b>Direct</b></td><td><b>52.08</b></td><td><b>4,512,315</b></td></tr>
<tr><td><b>2024-07-07</b></td><td><a href="insider/ibm-9.html">Baker, <b>Elena</b></a></td><td><b>Gift</b></td><td><b>29,127</b></td><td><b>Direct</b></td><td><b>44.25</b></td><td><b>1,288,869</b></td></tr>
<tr><td><b>2024-05-23</b></td><td><a href="insider/ibm-10.html">Baker, <b>Henry</b></a></td><td><b>Gift</b></td><td><b>16,207</b></td><td><b>Indirect</b></td><td><b>120.66</b></td><td><b>1,955,536</b></td></tr>
<tr><td><b>2024-05-11</b></td><td><a href="insider/ibm-11.html">Hughes, <b>Brian</b></a></td><td><b>Sale</b></td><td><b>5,389</b></td><td><b>Indirect</b></td><td><b>178.13</b></td><td><b>959,942</b></td></tr>
<tr><td><b>2024-05-01</b></td><td><a href="insider/ibm-12.html">Hughes, <b>Frank</b></a></td><td>Option <b>Exercise</b></td><td><b>31,238</b></td><td><b>Direct</b></td><td><b>175.06</b></td><td><b>5,468,524</b></td></tr>
<tr><td><b>2024-04-25</b></td><td><a href="insider/ibm-13.html">Baker, <b>Frank</b></a></td><td><b>Purchase</b></td><td><b>75,076</b></td><td><b>Indirect</b></td><td><b>14.85</b></td><td><b>1,114,878</b></td></tr>
<tr><td><b>2024-04-06</b></td><td><a href="insider/ibm-14.html">Adams, <b>Frank</b></a></td><td>Option <b>Exercise</b></td><td><b>19,628</b></td><td><b>Indirect</b></td><td><b>140.87</b></td><td><b>2,764,996</b></td></tr>
<tr><td><b>2024-03-24</b></td><td><a href="insider/ibm-15.html">Baker, <b>Anna</b></a></td><td><b>Gift</b></td><td><b>26,110</b></td><td><b>Direct</b></td><td><b>57.50</b></td><td><b>1,501,325</b></td></tr>
<tr><td><b>2024-02-24</b></td><td><a href="insider/ibm-16.html">Carter, <b>Clara</b></a></td><td><b>Purchase</b></td><td><b>86,907</b></td><td><b>Direct</b></td><td><b>129.37</b></td><td><b>11,243,158</b></td></tr>
<tr><td><b>2024-02-17</b></td><td><a href="insider/ibm-17.html">Carter, <b>Clara</b></a></td><td><b>Sale</b></td><td><b>89,218</b></td><td><b>Direct</b></td><td><b>106.30</b></td><td><b>9,483,873</b></td></tr>
<tr><td><b>2024-02-03</b></td><td><a href="insider/ibm-18.html">Garcia, <b>Brian</b></a></td><td><b>Purchase</b></td><td><b>64,417</b></td><td><b>Direct</b></td><td><b>178.48</b></td><td><b>11,497,146</b></td></tr>
<tr><td><b>2024-01-17</b></td><td><a href="insider/ibm-19.html">Baker, <b>David</b></a></td><td>Option <b>Exercise</b></td><td><b>62,839</b></td><td><b>Direct</b></td><td><b>75.53</b></td><td><b>4,746,229</b></td></tr>
</table>
<p>Trades reported by officers, directors and owners of more than ten percent of the company's <b>shares.</b></p>
</body></html>
